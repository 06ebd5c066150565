#pragma once

#include "platform/engine/behaviour.hpp"

namespace platform::ui {
class LayoutRect;
}

/// Scrolls its object's layout rectangle up, by `speed` canvas pixels a second of the game's
/// pausable frame time, until it is `endMarker` pixels above where its anchor puts it; a tap
/// (`OnClick`) halts it and the next one lets it go on. The local height is the rectangle's
/// offset upwards, the opposite of the canvas's downward y.
class CreditsBehaviour final : public platform::engine::Behaviour {
public:
    float endMarker = 0.0f;
    float speed = 1.0f;

    void on_start() override;
    void on_frame() override;

    /// Halts the scroll, or lets it go on.
    void OnClick() { onMoveFlag = !onMoveFlag; }

    /// How high the rectangle stands now, in canvas pixels.
    float height() const;

private:
    platform::ui::LayoutRect* rectTransform = nullptr;
    bool onMoveFlag = true;
};
