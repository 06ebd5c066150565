/*
 * Places a back button and a title in one bar across the top of the parent's screen, sized from
 * the canvas at the time of the call.
 */
#include "screens/back_bar.hpp"

#include "platform/engine/object.hpp"
#include "platform/engine/screen.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/layout.hpp"
#include "screens/screen_parts.hpp"
#include "screens/theme.hpp"

namespace screens {

using platform::ui::Rect;
namespace layout = platform::ui::layout;

platform::ui::Button& add_back_bar(platform::engine::Object& parent, std::string title, std::string back_caption,
                                   std::function<void()> on_back) {
    // The back button at the bar's start, the title in the middle of the canvas, whichever way up.
    const Rect canvas = platform::ui::canvas_area(parent.screen());
    // The bar spans y = 24 to 96, 16 px above `below_back_bar`. Equal side margins keep the title
    // centred on the canvas: at 720 wide it runs from 208 to 512.
    const Rect bar = layout::pad(Rect{0.0f, 24.0f, canvas.width, 72.0f}, layout::sides(theme::margin, 0.0f));
    auto& back = add_back_button(parent, "Voltar", layout::align(bar, 176.0f, bar.height, layout::Align::start), std::move(back_caption),
                                 std::move(on_back));
    add_label(parent, "Título", layout::align(bar, 304.0f, bar.height), {.font_size = 40.0f, .color = theme::text, .bold = true},
              std::move(title));
    return back;
}

}  // namespace screens
