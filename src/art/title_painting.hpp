#pragma once

#include "art/title_art.hpp"

namespace art {

/// Paints the menu's title picture (`title_width` × `title_height`, opaque). The build runs it
/// once (`parador_paint_title`) and the game draws the pixels it made; it is the same on every run.
platform::render::PixelImage paint_title();

}  // namespace art
