#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"

namespace platform::physics {
class Body;
}
namespace platform::render {
class Camera;
}

namespace netstop {

/// A ball's swerve: each time the ball is shot it waits, is pushed sideways toward the other
/// side of the centre line, pushed back as long, and then flies on; it spins all along.
class Mover final : public platform::engine::Behaviour {
    float forceBall = 0.0f;  ///< the sideways force of every step; kept while the ball is out of play

public:
    platform::render::Camera* cam = nullptr;  ///< the main camera when left empty; the flight does not use it
    platform::engine::Vec2 startWait{};       ///< seconds, bounds of the wait before the swerve
    platform::engine::Vec2 ballCurveTime{};   ///< seconds, bounds of the first push
    platform::engine::Vec2 ballCurveWait{};   ///< seconds, bounds of the push back
    float spin = 0.0f;                        ///< torque of every step
    float startForce = 0.0f;                  ///< lower bound of the push
    float endForce = 5.0f;                    ///< upper bound of the push

    void on_start() override;
    /// Each shot starts the swerve again.
    void on_activate() override;
    /// Pushes the body sideways by `forceBall` and turns it by `spin`.
    void on_physics_step() override;

    platform::engine::Routine Parabola();

private:
    platform::physics::Body* body_ = nullptr;  ///< the ball's body, found on its first step
};

}  // namespace netstop
