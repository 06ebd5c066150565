/*
 * Edits a UTF-8 string through two byte offsets, the caret and the anchor, with the selection
 * lying between them in either order. Typing and deleting go through erase_selection and then
 * changed, which updates the label before the handlers run. Offsets move by the utf8 helpers so
 * that they stay on character boundaries.
 */
#include "platform/ui/text_input.hpp"

#include <algorithm>

#include "platform/engine/object.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/text_label.hpp"
#include "platform/ui/utf8.hpp"

namespace platform::ui {

void TextInput::set_text(std::string text) {
    if (character_limit > 0) text.resize(utf8::prefix_bytes(text, character_limit));
    text_ = std::move(text);
    caret_ = anchor_ = text_.size();
    // Calls show, not changed, so setting the text from code does not run the on_value_changed
    // handlers.
    show();
}

void TextInput::focus() {
    if (!interactable || focused_) return;
    focused_ = true;
    anchor_ = 0;
    caret_ = text_.size();
}

void TextInput::blur() {
    if (!focused_) return;
    // Cleared before the handlers run, so a blur from inside one returns at once.
    focused_ = false;
    anchor_ = caret_;
    // Iterates over a copy, so a handler may add or remove handlers meanwhile.
    const auto handlers = on_end_edit;
    for (const auto& handler : handlers) handler(text_);
}

void TextInput::type(std::string_view utf8_text) {
    if (!focused_ || utf8_text.empty()) return;
    // Erased before the room is counted, so replaced characters free their places: with a limit of
    // 5 and 3 left, typing "abcd" inserts "ab".
    erase_selection();
    std::size_t room = utf8_text.size();
    if (character_limit > 0) {
        const std::size_t used = utf8::length(text_);
        room = utf8::prefix_bytes(utf8_text, used >= character_limit ? 0 : character_limit - used);
    }
    text_.insert(caret_, utf8_text.substr(0, room));
    caret_ += room;
    anchor_ = caret_;
    changed();
}

void TextInput::key(const input::KeyPress& key) {
    if (!focused_) return;
    const std::string& name = key.name;
    if (name == "Backspace" || name == "Delete") {
        // Without a selection, the neighbouring character is selected and then erased like any
        // other. At the text's edge the anchor does not move, and the key does nothing.
        if (!has_selection()) anchor_ = name == "Backspace" ? utf8::previous(text_, caret_) : utf8::next(text_, caret_);
        if (!has_selection()) return;
        erase_selection();
        changed();
    } else if (name == "Left") {
        // Without Shift a selection collapses to its left edge: caret 5 and anchor 2 give 2.
        move_caret(has_selection() && !key.shift ? std::min(caret_, anchor_) : utf8::previous(text_, caret_), key.shift);
    } else if (name == "Right") {
        move_caret(has_selection() && !key.shift ? std::max(caret_, anchor_) : utf8::next(text_, caret_), key.shift);
    } else if (name == "Home") {
        move_caret(0, key.shift);
    } else if (name == "End") {
        move_caret(text_.size(), key.shift);
    } else if (name == "A" && key.ctrl) {
        anchor_ = 0;
        caret_ = text_.size();
    } else if (name == "Return" || name == "Keypad Enter") {
        blur();
    }
}

void TextInput::erase_selection() {
    const std::size_t from = std::min(caret_, anchor_);
    text_.erase(from, std::max(caret_, anchor_) - from);
    caret_ = anchor_ = from;
}

void TextInput::move_caret(std::size_t to, bool extend) {
    caret_ = to;
    if (!extend) anchor_ = to;
}

void TextInput::changed() {
    show();
    const auto handlers = on_value_changed;
    for (const auto& handler : handlers) handler(text_);
}

void TextInput::show() {
    if (auto* label = object().get<TextLabel>()) label->text = text_;
}

}  // namespace platform::ui
