#pragma once

#include "platform/engine/math.hpp"

namespace platform::physics {

enum class BodyType {
    dynamic,      ///< moved by gravity, forces and contacts; its object follows it
    kinematic,    ///< follows its object's placement (the keeper); pushes dynamic bodies, is never pushed
    static_body,  ///< does not move (posts, goal and stopping areas)
};

/// How a body moves, read when the body is created. Units are metres, seconds, kilograms and
/// degrees.
struct BodySettings {
    BodyType type = BodyType::dynamic;
    float gravity_scale = 1.0f;
    float mass = 1.0f;                      ///< kg; 0 takes the mass from the colliders' areas and densities
    float linear_drag = 0.0f;               ///< linear damping, per second
    float angular_drag = 0.0f;              ///< angular damping, per second
    engine::Vec2 initial_velocity{};        ///< m/s, given each time the body enters the world
    float initial_angular_velocity = 0.0f;  ///< degrees/s, likewise
};

}  // namespace platform::physics
