/*
 * Builds a text panel on the shared titled card, choosing the card's size from the screen's
 * orientation at the time of the call.
 */
#include "screens/help_panels.hpp"

#include "platform/engine/object.hpp"
#include "platform/engine/screen.hpp"
#include "platform/ui/back_control.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout.hpp"
#include "screens/screen_parts.hpp"
#include "screens/theme.hpp"

namespace screens {

using platform::engine::Object;
using platform::ui::Rect;

platform::engine::Object& add_help_panel(platform::engine::Object& parent, const std::string& name, const std::string& title,
                                         const std::string& text) {
    // Tall on a standing canvas, wide on a lying one.
    const bool standing = parent.screen().orientation() == platform::engine::Orientation::portrait;
    const Rect card = platform::ui::layout::align(platform::ui::canvas_area(parent.screen()), standing ? 640.0f : 1000.0f, standing ? 880.0f : 620.0f);
    Object& face = add_titled_panel(parent, name, card, title);
    // The padding runs left, top, right, bottom: 100 clears the title and 130 the foot of the
    // card. A standing 640 by 880 card leaves 568 by 650 for text.
    auto& body = add_label(face, name + "_Texto", platform::ui::layout::pad(platform::ui::layout::inside(card), {36.0f, 100.0f, 36.0f, 130.0f}),
                           {.font_size = theme::text_size::note, .color = theme::text, .align = platform::ui::HorizontalAlign::left}, text);
    body.wrap = true;
    body.vertical_align = platform::ui::VerticalAlign::top;
    // `face` is the card; its parent is the panel object that the caller activates.
    return *face.parent();
}

}  // namespace screens
