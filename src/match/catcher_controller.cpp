/*
 * Each physics step takes the keeper's x from one of two sources, the pointer if it has moved
 * since the remembered position, otherwise keys or stick. The frame callback shares that
 * remembered position and refreshes it while time stands still.
 */
#include "match/catcher_controller.hpp"

#include <algorithm>
#include <cmath>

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
    const auto& input = engine().service<platform::input::Input>();
    const auto pointer = input.pointer();
    const auto at = object().world_position();
    float x = at.x;
    // Nothing is remembered before the first step, so that step follows the pointer unless a frame
    // with time stopped has already stored its position.
    if (!lastPointer || lastPointer->x != pointer.x || lastPointer->y != pointer.y) {
        x = cam->screen_to_world(pointer).x;
        lastPointer = pointer;
    } else {
        x += steer(input) * keySpeed * platform::engine::Time::fixed_step;
    }
    // Moved by placement: the keeper's kinematic body sweeps there within the step.
    object().set_world_position({std::clamp(x, -maxWidth, maxWidth), at.y, 0.0f});
}

void CatcherController::on_frame() {
    if (engine().time().time_scale == 0.0f) lastPointer = engine().service<platform::input::Input>().pointer();
}

float CatcherController::steer(const platform::input::Input& input) {
    const float keys = static_cast<float>((input.key_held("Right") || input.key_held("D")) -
                                          (input.key_held("Left") || input.key_held("A")));
    // Sizes are compared but the sign is kept: a stick at -0.4 with no key held gives -0.4. On a
    // tie the keys win.
    return std::abs(input.steer()) > std::abs(keys) ? input.steer() : keys;
}

}  // namespace netstop
