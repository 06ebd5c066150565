#pragma once

#include "platform/ui/layout_rect.hpp"

namespace screens {

/// Where a full-screen house ad's parts lie, the same for every house ad: the "House ad" mark,
/// the title picture, the card that leads on (its title and text inside it), Close, and the
/// countdown's strip inside Close.
struct HouseAdLayout {
    platform::ui::Rect mark, picture, card, title, text, close, countdown;
};

/// On a standing canvas the parts stand in a column; on a lying one the picture stands beside
/// the card.
HouseAdLayout house_ad_layout(const platform::ui::Rect& canvas);

}  // namespace screens
