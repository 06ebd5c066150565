#pragma once

#include <optional>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/layers.hpp"
#include "platform/physics/world.hpp"

namespace platform::render {
class Camera;
}

namespace game_core {

/// What the two touch systems share: each frame, a new mouse press and the touches in the
/// phases a system counts are hit-tested against the colliders of `touchInputMask`, and the
/// object hit gets the message "OnTouchBegan" with the hit point.
class TouchSystem : public platform::engine::Behaviour {
public:
    platform::physics::LayerMask touchInputMask = platform::physics::all_layers;
    platform::render::Camera* cam = nullptr;  ///< the main camera when left empty
    /// The last test's result: what was hit, if anything.
    std::optional<platform::physics::RayHit> hit;

    void on_start() override;
    void on_frame() override;

protected:
    virtual bool counts(platform::input::TouchPhase phase) const = 0;
    /// Tests the screen point (canvas pixels) and records the result in `hit`.
    virtual void test(platform::engine::Vec2 screen) = 0;
};

/// A point test at the world point under the pointer or finger; a hit point has z = 0. Touches
/// count only as they begin.
class TouchSystem2D final : public TouchSystem {
protected:
    bool counts(platform::input::TouchPhase phase) const override;
    void test(platform::engine::Vec2 screen) override;
};

/// The camera's ray through the point; touches count as they begin and while they rest, so a
/// finger resting on an object touches it every frame.
class TouchSystem3D final : public TouchSystem {
protected:
    bool counts(platform::input::TouchPhase phase) const override;
    void test(platform::engine::Vec2 screen) override;
};

}  // namespace game_core
