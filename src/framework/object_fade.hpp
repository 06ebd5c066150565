#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"

namespace platform::ui {
class LayoutRect;
}

namespace game_core {

/// Moves its object from `startMarker` to `endMarker` at `speed` units per second of game
/// time, starting and stopping smoothly, from its first frame on; it then stays at the end.
/// An interface element moves its layout position on the canvas (x, y in canvas pixels),
/// anything else its placement. (It moves; it does not fade.)
class objectFade final : public platform::engine::Behaviour {
public:
    platform::engine::Vec3 startMarker{};
    platform::engine::Vec3 endMarker{};
    float speed = 1.0f;

    void on_start() override;
    void on_frame() override;

private:
    void place(platform::engine::Vec3 at);

    float startTime = 0.0f;
    float journeyLength = 0.0f;
    platform::ui::LayoutRect* rect_ = nullptr;  ///< its layout rectangle, if it is an interface element
};

}  // namespace game_core
