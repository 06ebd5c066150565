#pragma once

#include "platform/render/art.hpp"

namespace art {

/// The game's own icon, `size` pixels square (the desktop's launcher and the window): a ball
/// flying into a goalkeeper's glove in front of a goal, on a rounded tile of striped turf. The
/// same drawing at every size, so each size is painted, not scaled.
platform::render::PixelImage app_icon(int size);

}  // namespace art
