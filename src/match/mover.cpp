#include "match/mover.hpp"

#include "platform/engine/engine.hpp"
#include "platform/physics/body.hpp"
#include "platform/render/camera.hpp"

namespace netstop {

using platform::engine::wait_seconds;

void Mover::on_start() {
    if (!cam) cam = platform::render::Camera::main(engine());
}

// Deactivating the ball ends the routine; `forceBall` keeps its value, so a ball taken out of
// play mid-push is pushed that way again during the start wait of its next shot.
void Mover::on_activate() { start_routine(Parabola()); }

void Mover::on_physics_step() {
    if (!body_) body_ = object().get<platform::physics::Body>();
    if (!body_) return;
    body_->add_force({forceBall, 0.0f});
    body_->add_torque(spin);
}

platform::engine::Routine Mover::Parabola() {
    auto& random = engine().random();
    co_await wait_seconds(random.range(startWait.x, startWait.y));
    // Toward the other side of the centre line.
    const float push = random.range(startForce, endForce);
    forceBall = object().world_position().x >= 0.0f ? -push : push;
    co_await wait_seconds(random.range(ballCurveTime.x, ballCurveTime.y));
    forceBall = -forceBall;
    co_await wait_seconds(random.range(ballCurveWait.x, ballCurveWait.y));
    forceBall = 0.0f;
}

}  // namespace netstop
