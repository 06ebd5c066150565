#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/art.hpp"

namespace platform::http {

/// Whether the bytes start as a picture the game takes: a PNG or JPEG, told by its first bytes,
/// whose header gives a size of at most `image_side_cap` pixels a side. Reads the header only,
/// so a picture too large is refused before anything is decoded; `problem` says why not.
bool picture_header_fits(std::string_view bytes, std::string& problem);

/// A downloaded picture, decoded through SDL_image once its header fits, and scaled down to
/// `picture_fit_side` a side when larger. Anything else is no picture, and `problem` says why.
/// Safe on any thread.
std::optional<render::PixelImage> decode_picture(std::string_view bytes, std::string& problem);

}  // namespace platform::http
