#include "art/title_art.hpp"

#include <cstdint>

// The title's pixels, painted at build time by `parador_paint_title` (the same painting on every
// run, so the game need not paint it again at each start) and kept in the program as they came
// (title_pixels.cpp): `title_width` × `title_height` values of 0xRRGGBBAA, row by row from the top.
extern "C" const std::uint32_t parador_title_pixels[];

namespace art {
namespace {

platform::render::PixelImage baked_title() {
    constexpr std::size_t count = static_cast<std::size_t>(title_width) * title_height;
    return {title_width, title_height, std::vector<std::uint32_t>(parador_title_pixels, parador_title_pixels + count)};
}

}  // namespace

void register_title_art(platform::render::Art& art) { art.add("title", baked_title); }

}  // namespace art
