#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/art.hpp"

namespace platform::http {

/// A downloaded picture, decoded through SDL_image: PNG and JPEG only, told by their first
/// bytes, at most `image_side_cap` pixels a side. Anything else is no picture, and `problem`
/// says why.
std::optional<render::PixelImage> decode_picture(std::string_view bytes, std::string& problem);

}  // namespace platform::http
