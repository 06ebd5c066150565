#pragma once

#include <string>
#include <vector>

#include "platform/engine/math.hpp"
#include "platform/ui/layout_rect.hpp"
#include "platform/ui/text_label.hpp"

namespace platform::ui {

/// How an immediate-mode label sets its text.
struct GuiStyle {
    float font_size = 20.0f;
    HorizontalAlign align = HorizontalAlign::left;
    VerticalAlign vertical_align = VerticalAlign::top;
    bool bold = false;
    bool wrap = false;
};

/// One label drawn this frame.
struct GuiLabel {
    Rect rect;
    std::string text;
    GuiStyle style;
    engine::Color color;
};

/// The immediate-mode interface (an engine service): behaviours' `on_gui` draw labels here,
/// in the content colour current at the call; they appear over everything else this frame.
class Gui {
public:
    engine::Color content_color{1.0f, 1.0f, 1.0f, 1.0f};

    /// A label in canvas pixels (y down from the top).
    void label(const Rect& rect, std::string text, const GuiStyle& style) {
        labels_.push_back({rect, std::move(text), style, content_color});
    }
    const std::vector<GuiLabel>& labels() const { return labels_; }
    /// Forgets the last frame's labels (before this frame's `on_gui`).
    void clear() { labels_.clear(); }

private:
    std::vector<GuiLabel> labels_;
};

}  // namespace platform::ui
