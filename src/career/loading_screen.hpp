#pragma once

#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"
#include "platform/ui/gui.hpp"

/// What the "loading" screen draws while the next screen loads: its background colour on the
/// main camera, and a label with `message` drawn immediate-mode in `textColor`. It also puts
/// the time scale back to 1, so a paused game does not stay paused across the load.
class loadingScreen : public platform::engine::Behaviour {
public:
    platform::engine::Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    platform::engine::Color textColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::string message = "Loading ...";
    platform::ui::GuiStyle style;

    void on_start() override;
    void on_gui() override;

    /// The label's rectangle on a screen of this size, in pixels: centred, with room for the message.
    static platform::ui::Rect label_rect(int screen_width, int screen_height);
};
