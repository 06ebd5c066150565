#pragma once

#include "platform/render/art.hpp"

namespace art {

/// The size of the menu's title picture, in pixels.
inline constexpr int title_width = 640;
inline constexpr int title_height = 400;

/// Registers "title", the menu's picture: a goal under the floodlights at night and a keeper's
/// gloves closing on the ball in front of it.
void register_title_art(platform::render::Art& art);

}  // namespace art
