#pragma once

#include <functional>
#include <optional>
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

/// What a caller may change on a button once built: its press, its face and its caption.
struct CaptionedButton {
    platform::ui::Button& button;
    platform::ui::Image& face;
    platform::ui::TextLabel& caption;
};

/// A pressable panel with its caption in a child label (`name + "_Texto"`) that fills it.
CaptionedButton add_captioned_button(platform::engine::Object& parent, std::string name, const platform::ui::Rect& rect,
                                     platform::engine::Color color, std::string caption, const TextStyle& style);
/// The same, when only the press matters.
platform::ui::Button& add_button(platform::engine::Object& parent, std::string name, const platform::ui::Rect& rect,
                                 platform::engine::Color color, std::string caption, const TextStyle& style);

/// A button that leads back by `on_back`; Esc presses it (unless something over it takes Esc).
platform::ui::Button& add_back_button(platform::engine::Object& parent, std::string name, const platform::ui::Rect& rect,
                                      std::string caption, std::function<void()> on_back);
/// The same, loading the screen `target` at once.
platform::ui::Button& add_back_button(platform::engine::Object& parent, std::string name, const platform::ui::Rect& rect,
                                      std::string caption, std::string target);

/// A panel over the whole screen, hidden until opened: a shade, a card at `card` with its
/// title, and a close button (Esc presses it) that runs `close`, or only hides the panel when
/// there is none. The button sits centred at the card's foot, or at `close_at` on the card.
/// Returns the card; the panel is its parent.
platform::engine::Object& add_titled_panel(platform::engine::Object& parent, const std::string& name, const platform::ui::Rect& card,
                                           const std::string& title, std::function<void()> close = nullptr,
                                           std::optional<platform::ui::Rect> close_at = std::nullopt);

/// A question over the whole screen and the parts its caller binds or rewords.
struct Question {
    platform::engine::Object& object;  ///< hidden until activated, which asks the question
    platform::engine::Object& card;
    platform::ui::Rect text_area;  ///< where the text sits on the card
    platform::ui::TextLabel& text;
    CaptionedButton yes;
    CaptionedButton no;
};

/// A question hidden until its object is activated: the text on a card, then Yes and No
/// (children `name + "_Yes"` and `name + "_No"`). No, and Esc while it shows, hide it; what Yes
/// does is the caller's to bind.
Question add_question_card(platform::engine::Object& parent, std::string name, std::string question);

/// The same with Yes bound: it hides the question and runs `on_yes`.
Question add_question(platform::engine::Object& parent, std::string name, std::string question, std::function<void()> on_yes);

}  // namespace screens
