#include "screens/house_ad_layout.hpp"

#include <array>
#include <vector>

#include "art/title_art.hpp"
#include "platform/ui/layout.hpp"
#include "screens/theme.hpp"

namespace screens {

namespace layout = platform::ui::layout;
using layout::px;
using platform::ui::Rect;

HouseAdLayout house_ad_layout() {
    // The picture a little under its own size, its shape kept.
    constexpr float picture_width = 480.0f;
    constexpr float picture_height = picture_width * art::title_height / art::title_width;
    const std::vector<Rect> band = layout::column(layout::pad(theme::portrait_canvas, {0.0f, 60.0f, 0.0f, 0.0f}),
                                                  std::array{px(40.0f), px(picture_height).spaced(30.0f), px(440.0f).spaced(30.0f),
                                                             px(100.0f).spaced(60.0f)});
    const Rect card = layout::align(band[2], 600.0f, band[2].height);
    const Rect inside = layout::inside(card);
    const Rect title = layout::pad(inside, layout::all(30.0f));
    const Rect close = layout::align(band[3], 300.0f, band[3].height);
    return {layout::align(layout::pad(band[0], {40.0f, 0.0f, 0.0f, 0.0f}), 200.0f, band[0].height, layout::Align::start),
            layout::align(band[1], picture_width, picture_height),
            card,
            Rect{title.x, title.y, title.width, 90.0f},
            layout::pad(inside, {40.0f, 130.0f, 40.0f, 30.0f}),
            close,
            layout::pad(layout::inside(close), {20.0f, 86.0f, 20.0f, 6.0f})};
}

}  // namespace screens
