#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

namespace platform::input {
struct KeyPress;
}

namespace platform::ui {

/// A one-line text field the player types into. Its text shows through the text label of its
/// object (add one with the field's font and colour); the interface draws the caret and the
/// selection over it. Clicking it gives it the keyboard; typing replaces the selection.
/// Lengths and the limit count characters, not bytes.
class TextInput final : public engine::Component {
public:
    std::size_t character_limit = 0;  ///< 0: no limit
    bool interactable = true;
    float text_inset = 16.0f;  ///< canvas pixels between the text and the left and right edges
    engine::Color caret_color{0.1f, 0.1f, 0.1f, 1.0f};
    engine::Color selection_color{0.65f, 0.8f, 1.0f, 0.75f};
    std::vector<std::function<void(const std::string&)>> on_value_changed;
    std::vector<std::function<void(const std::string&)>> on_end_edit;  ///< focus lost or Return

    const std::string& text() const { return text_; }
    /// Replaces the text (cut to the limit), puts the caret at its end, and shows it.
    void set_text(std::string text);

    bool focused() const { return focused_; }
    void focus();  ///< selects the whole text, as a click into the field does
    void blur();

    /// Typing: the text replaces the selection, as far as the limit allows.
    void type(std::string_view utf8);
    /// Editing keys: Backspace, Delete, Left, Right, Home, End (Shift extends the
    /// selection), Ctrl+A, Return (ends editing).
    void key(const input::KeyPress& key);

    /// Byte offsets into the text: the caret, and where the selection started (equal when
    /// nothing is selected).
    std::size_t caret() const { return caret_; }
    std::size_t anchor() const { return anchor_; }
    bool has_selection() const { return caret_ != anchor_; }

private:
    void erase_selection();
    void move_caret(std::size_t to, bool extend);
    void changed();
    void show();

    std::string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    bool focused_ = false;
};

}  // namespace platform::ui
