#pragma once

#include <optional>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"

namespace platform::input {
class Input;
}
namespace platform::render {
class Camera;
}

namespace netstop {

/// Moves the keeper along its own horizontal line under the pointer (the finger), kept fully
/// on screen. Left/Right or A/D, and a gamepad's stick or d-pad, move it too, at a speed that
/// crosses the whole reach in about half a second; the pointer takes over again when it moves.
class CatcherController final : public platform::engine::Behaviour {
public:
    platform::render::Camera* cam = nullptr;  ///< the main camera when left empty
    float keySpeed = 12.0f;                   ///< world units a second when steered by keys or stick

    /// Takes the camera and the reach: the screen's right edge less half the keeper's width.
    void on_start() override;
    /// Places the keeper at the pointer's world x when the pointer has moved, else steps it by
    /// the keys' or the stick's steer; kept within the reach; y stays.
    void on_physics_step() override;
    /// While play stands still (a pause, a count before play) the pointer may go to a button and
    /// back: it steers again only once it moves in play, so a resume never jumps the keeper.
    void on_frame() override;

private:
    /// -1 to 1: the held keys (left and right cancel out) or the stick, whichever pushes harder.
    static float steer(const platform::input::Input& input);

    float maxWidth = 0.0f;  ///< the largest distance from x = 0 the keeper may reach
    std::optional<platform::engine::Vec2> lastPointer;
};

}  // namespace netstop
