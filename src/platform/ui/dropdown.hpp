#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/ui/layout_rect.hpp"

namespace platform::ui {

/// A drop-down list: a caption showing the chosen option (through the text label of its
/// object) that opens, when clicked, a list of every option below it to pick from.
class Dropdown final : public engine::Component {
public:
    std::vector<std::string> options;
    bool interactable = true;
    float text_inset = 16.0f;  ///< canvas pixels between the text and the left and right edges
    float item_height = 56.0f;  ///< canvas pixels of each row of the open list
    float item_font_size = 28.0f;
    engine::Color list_color{0.97f, 0.97f, 0.97f, 1.0f};
    engine::Color chosen_color{0.78f, 0.86f, 1.0f, 1.0f};
    engine::Color item_text_color{0.1f, 0.1f, 0.1f, 1.0f};
    /// Called with the list each time its value changes, and when the player picks the entry
    /// already chosen.
    std::vector<std::function<void(Dropdown&)>> on_value_changed;

    int value() const { return value_; }
    /// Chooses an option (kept within the list) and tells the listeners when it changed.
    void set_value(int value);
    /// Removes every option; the value goes back to 0.
    void clear_options();
    void add_options(const std::vector<std::string>& more);
    /// The chosen option's text, or empty.
    std::string caption() const;
    /// Shows the caption in the object's text label.
    void refresh_shown_value();

    bool expanded() const { return expanded_; }
    void open() { expanded_ = interactable && !options.empty(); }
    void close() { expanded_ = false; }
    /// The player's pick: closes the list and chooses option `index`.
    void pick(int index);

    /// Row `index` of the open list, under the caption's rectangle.
    Rect item_rect(const Rect& caption_rect, int index) const {
        const float top = caption_rect.y + caption_rect.height + item_height * static_cast<float>(index);
        return {caption_rect.x, top, caption_rect.width, item_height};
    }

private:
    void notify();

    int value_ = 0;
    bool expanded_ = false;
};

}  // namespace platform::ui
