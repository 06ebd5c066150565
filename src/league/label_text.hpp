#pragma once

#include <string>

#include "platform/ui/text_label.hpp"

namespace league {

/// Sets a label's text; a row the screen left out is skipped rather than dereferenced.
inline void set_text(platform::ui::TextLabel* label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace league
