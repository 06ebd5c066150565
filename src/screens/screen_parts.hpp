#pragma once

#include <functional>
#include <string>

#include "platform/engine/math.hpp"
#include "platform/ui/layout_rect.hpp"
#include "platform/ui/text_label.hpp"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Button;
class Image;
}

// Small builders for the interface parts that screens are made of.
namespace screens {

struct TextStyle {
    float font_size = 26.0f;
    platform::engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    platform::ui::HorizontalAlign align = platform::ui::HorizontalAlign::center;
    bool bold = false;
};

/// Rectangles are in the parent's canvas pixels, top-left corner first.

/// A child with a layout rectangle and a solid, optionally rounded, background.
platform::ui::Image& add_panel(platform::engine::Object& parent, std::string name, const platform::ui::Rect& rect,
                               platform::engine::Color color, float corner_radius = 0.0f);

/// A child with a layout rectangle and a text label.
platform::ui::TextLabel& add_label(platform::engine::Object& parent, std::string name, const platform::ui::Rect& rect,
                                   const TextStyle& style, std::string text = {});

/// A pressable panel with its caption in a child label that fills it.
platform::ui::Button& add_button(platform::engine::Object& parent, std::string name, const platform::ui::Rect& rect,
                                 platform::engine::Color color, std::string caption, const TextStyle& style);

/// A button that leads back by `on_back`; Esc presses it (unless something over it takes Esc).
platform::ui::Button& add_back_button(platform::engine::Object& parent, std::string name, const platform::ui::Rect& rect,
                                      std::string caption, std::function<void()> on_back);
/// The same, loading the screen `target` at once.
platform::ui::Button& add_back_button(platform::engine::Object& parent, std::string name, const platform::ui::Rect& rect,
                                      std::string caption, std::string target);

/// A question over the whole screen, hidden until its object is activated: the text, then Yes
/// and No (children `name + "_Yes"` and `name + "_No"`). Yes hides it and runs `on_yes`; No,
/// and Esc while it shows, only hide it. Returns the question's object.
platform::engine::Object& add_question(platform::engine::Object& parent, std::string name, std::string question,
                                       std::function<void()> on_yes);

}  // namespace screens
