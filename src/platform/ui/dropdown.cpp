/*
 * Keeps the chosen index within the options and copies that option's text into the object's label
 * before telling the listeners.
 */
#include "platform/ui/dropdown.hpp"

#include <algorithm>

#include "platform/engine/object.hpp"
#include "platform/ui/text_label.hpp"

namespace platform::ui {

void Dropdown::set_value(int value) {
    // With no options this is 0 rather than -1, so the clamp range stays valid and the value rests
    // at 0.
    const int last = std::max(0, static_cast<int>(options.size()) - 1);
    value = std::clamp(value, 0, last);
    if (value == value_) return;
    value_ = value;
    refresh_shown_value();
    notify();
}

void Dropdown::notify() {
    // Calls go through a copy, so a listener may add or remove listeners without upsetting the
    // loop.
    const auto listeners = on_value_changed;
    for (const auto& listener : listeners) listener(*this);
}

// Listeners are not told, even when the value drops back to 0.
void Dropdown::clear_options() {
    options.clear();
    value_ = 0;
    refresh_shown_value();
}

void Dropdown::add_options(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    refresh_shown_value();
}

std::string Dropdown::caption() const {
    return value_ < static_cast<int>(options.size()) ? options[static_cast<std::size_t>(value_)] : std::string{};
}

void Dropdown::refresh_shown_value() {
    if (auto* label = object().get<TextLabel>()) label->text = caption();
}

void Dropdown::pick(int index) {
    close();
    const int before = value_;
    set_value(index);
    // Picking the entry already chosen is still the player's choice: the listeners hear it too.
    if (value_ == before) notify();
}

}  // namespace platform::ui
