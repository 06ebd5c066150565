#pragma once

#include <optional>

#include "platform/engine/math.hpp"

namespace netstop {

/// How the figures of a shot move with the match: the seconds between two shots, and the
/// factors on the ball's speed and on the size of its swerve. One entry per step of pace.
struct ShotPace {
    platform::engine::Vec2 interval{1.0f, 2.0f};  ///< seconds, bounds of the wait between shots
    float speed = 1.0f;                           ///< times the ball template's own speed
    float swerve = 1.0f;                          ///< times the ball template's own swerve
};

/// Where shots are aimed: the goal line the ball crosses into the goal, the part of the goal
/// mouth shots go for (either side of the middle), and the share of feints aimed wide.
struct ShotAim {
    float goalLine = 0.0f;                     ///< world y where a ball enters the goal area
    float mouth = 2.25f;                       ///< largest |x| a shot on target goes for
    float keeperReach = 1.3f;                  ///< shots go wide of the keeper by at least this
    platform::engine::Vec2 wide{3.1f, 3.9f};   ///< bounds of |x| a feint crosses the goal line at
    float feintShare = 0.15f;                  ///< of the shots, the feints
};

/// One shot's flight as the physics will fly it: the start, the speed down the pitch, the
/// ball's mass and linear drag, and its swerve as the ball's `Mover` will play it (the wait
/// before it, the push and the push back in seconds, the push's force as drawn).
struct ShotFlight {
    platform::engine::Vec2 start;
    float speed = 0.0f;  ///< m/s toward the goal (down)
    float fall = 0.0f;   ///< m/s² down from gravity (the world's times the body's gravity scale)
    float mass = 1.0f;
    float drag = 0.0f;
    float wait = 0.0f;
    float push = 0.0f;
    float pushBack = 0.0f;
    float force = 0.0f;  ///< as drawn; the ball pushes it toward the other side of the middle
};

/// The sideways speed at which the ball crosses `line` at `target`, its swerve included (the
/// side it swerves to follows from where it is when the swerve starts), staying within
/// ±`reach` all the way; none when no such speed exists.
std::optional<float> aim_sideways(const ShotFlight& flight, float target, float line, float reach);

}  // namespace netstop
