#include "match/catcher_controller.hpp"

#include <algorithm>

#include "match/screen_reach.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"

namespace netstop {

void CatcherController::on_start() {
    if (!cam) cam = platform::render::Camera::main(engine());
    maxWidth = screen_reach(cam, drawn_half_width(object()));
}

void CatcherController::on_physics_step() {
    if (!cam) return;
    const auto pointer = engine().service<platform::input::Input>().pointer();
    const float x = std::clamp(cam->screen_to_world(pointer).x, -maxWidth, maxWidth);
    // Moved by placement: the keeper's kinematic body sweeps there within the step.
    object().set_world_position({x, object().world_position().y, 0.0f});
}

}  // namespace netstop
