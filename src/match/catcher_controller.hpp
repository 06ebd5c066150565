#pragma once

#include "platform/engine/behaviour.hpp"

namespace platform::render {
class Camera;
}

namespace netstop {

/// Moves the keeper along its own horizontal line under the pointer (the finger), kept fully
/// on screen.
class CatcherController final : public platform::engine::Behaviour {
public:
    platform::render::Camera* cam = nullptr;  ///< the main camera when left empty

    /// Takes the camera and the reach: the screen's right edge less half the keeper's width.
    void on_start() override;
    /// Places the keeper at the pointer's world x, kept within the reach; y stays.
    void on_physics_step() override;

private:
    float maxWidth = 0.0f;  ///< the largest distance from x = 0 the keeper may reach
};

}  // namespace netstop
