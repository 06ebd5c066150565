#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dev_server {

/// A PNG file of `width` × `height` pixels, row by row from the top, each 0xRRGGBBAA.
std::string encode_png(int width, int height, const std::vector<std::uint32_t>& rgba);

}  // namespace dev_server
