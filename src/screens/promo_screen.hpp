#pragma once

namespace platform::engine {
class Screen;
}

namespace screens {

/// "More games" ("promo"): the maker's other games, downloaded as a product list when the
/// screen opens: a logo, a loading or failure message and four product slots (picture, name,
/// description, price and a buy button that opens the product's link). Back leads to the menu.
void build_promo(platform::engine::Screen& screen);

}  // namespace screens
