/*
 * Jolts a camera by writing random offsets to its placement over successive frames. Activation or
 * a direct call to OnShake records the camera's position and starts the Shake routine, which works
 * from that record and writes it back at the end.
 */
#include "framework/screen_shake_behaviour.hpp"

#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/particles.hpp"

namespace game_core {

void ScreenShakeBehaviour::on_create() {
    if (camTransform) return;
    if (auto* camera = platform::render::Camera::main(engine())) camTransform = &camera->object().placement;
}

void ScreenShakeBehaviour::on_activate() {
    if (camTransform) originalPos = camTransform->position;
    if (onEnableShake) OnShake();
}

void ScreenShakeBehaviour::OnShake() {
    if (!camTransform) return;
    originalPos = camTransform->position;
    start_routine(Shake());
}

platform::engine::Routine ScreenShakeBehaviour::Shake() {
    // The offsets only show, so they come from the cosmetic source, never the game's.
    auto& random = platform::render::cosmetic_random(engine());
    float s = shake;
    while (s > 0.0f) {
        // Added to the recorded position, not the current one, so the offsets don't pile up from
        // frame to frame.
        camTransform->position = originalPos + random.inside_unit_sphere() * shakeAmount;
        // With shake at 0.5 and decreaseFactor at 2, the loop lasts about 0.25 s of engine time.
        s -= engine().time().delta * decreaseFactor;
        co_await platform::engine::next_frame();
    }
    camTransform->position = originalPos;
}

}  // namespace game_core
