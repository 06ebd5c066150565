#pragma once

#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

namespace platform::ui {

enum class HorizontalAlign { left, center, right };
enum class VerticalAlign { top, middle, bottom };

/// A line (or block) of UTF-8 text drawn in its object's layout rectangle.
class TextLabel final : public engine::Component {
public:
    TextLabel() = default;
    explicit TextLabel(std::string initial) : text(std::move(initial)) {}

    std::string text;
    float font_size = 32.0f;  ///< canvas pixels
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    HorizontalAlign align = HorizontalAlign::center;
    VerticalAlign vertical_align = VerticalAlign::middle;
    bool wrap = false;
    bool bold = false;
};

}  // namespace platform::ui
