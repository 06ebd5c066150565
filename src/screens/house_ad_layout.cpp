/*
 * Computes the rectangles of the house ad from the canvas alone, building no objects. The canvas's
 * shape picks one column or two sides; the parts within the card and Close are then derived from
 * those two, the same way for both shapes.
 */
#include "screens/house_ad_layout.hpp"

#include <array>
#include <vector>

#include "art/title_art.hpp"
#include "platform/ui/layout.hpp"
#include "screens/follow_canvas.hpp"

namespace screens {

namespace layout = platform::ui::layout;
using layout::px;
using platform::ui::Rect;

HouseAdLayout house_ad_layout(const Rect& canvas) {
    // The picture a little under its own size, its shape kept.
    constexpr float picture_width = 480.0f;
    // Multiplying first keeps the sum in floating point, even for whole-number art sizes.
    constexpr float picture_height = picture_width * art::title_height / art::title_width;
    constexpr float card_width = 600.0f;
    constexpr float card_height = 440.0f;
    // Standing, the mark, the picture, the card and Close in a column; lying, the picture beside
    // the card, Close under the card.
    Rect mark, picture, card, close;
    if (!lying(canvas)) {
        // The column needs 760 units of height plus the picture's, gaps and top margin included.
        const std::vector<Rect> band = layout::column(layout::pad(canvas, {0.0f, 60.0f, 0.0f, 0.0f}),
                                                      std::array{px(40.0f), px(picture_height).spaced(30.0f), px(card_height).spaced(30.0f),
                                                                 px(100.0f).spaced(60.0f)});
        mark = layout::align(layout::pad(band[0], {40.0f, 0.0f, 0.0f, 0.0f}), 200.0f, band[0].height, layout::Align::start);
        picture = layout::align(band[1], picture_width, picture_height);
        card = layout::align(band[2], card_width, band[2].height);
        close = layout::align(band[3], 300.0f, band[3].height);
    } else {
        const std::vector<Rect> band = layout::column(layout::pad(canvas, {40.0f, 30.0f, 40.0f, 30.0f}), std::array{px(40.0f), layout::fill().spaced(10.0f)});
        // The sides take 480 + 60 + 600 = 1140 units, centred; with the 40 at each edge, a canvas
        // under 1220 wide is too narrow.
        const std::vector<Rect> sides = layout::row(band[1], std::array{px(picture_width), px(card_width)}, 60.0f, layout::Align::center);
        // Card, gap and Close make 440 + 30 + 100 = 570, centred in the height left under the
        // mark.
        const std::vector<Rect> right = layout::column(sides[1], std::array{px(card_height), px(100.0f).spaced(30.0f)}, 0.0f, layout::Align::center);
        mark = layout::align(band[0], 200.0f, band[0].height, layout::Align::start);
        picture = layout::align(sides[0], picture_width, picture_height);
        card = right[0];
        close = layout::align(right[1], 300.0f, right[1].height);
    }
    const Rect inside = layout::inside(card);
    const Rect title = layout::pad(inside, layout::all(30.0f));
    // Filled by position, so the order must match the struct's fields. In the card the title spans
    // 30 to 120 and the next part starts at 130, 280 tall; the last is a strip 8 tall near Close's
    // bottom edge.
    return {mark,
            picture,
            card,
            Rect{title.x, title.y, title.width, 90.0f},
            layout::pad(inside, {40.0f, 130.0f, 40.0f, 30.0f}),
            close,
            layout::pad(layout::inside(close), {20.0f, 86.0f, 20.0f, 6.0f})};
}

}  // namespace screens
