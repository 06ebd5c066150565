#pragma once

#include <future>

#include "platform/render/art.hpp"

namespace art {

/// The size of the menu's title picture, in pixels.
inline constexpr int title_width = 640;
inline constexpr int title_height = 400;

/// The title on its way from a thread of its own; whoever holds it last waits for the painting.
using TitleOnTheWay = std::shared_future<platform::render::PixelImage>;

/// Begins painting the title now, at the game's priority (the first frame needs it), so that
/// its painting overlaps the program's set-up (video, fonts, the save) on a second core.
TitleOnTheWay paint_title_in_background();

/// Registers "title", the menu's picture: a goal under the floodlights at night and a keeper's
/// gloves closing on the ball in front of it. One already registered (on its way) is kept.
void register_title_art(platform::render::Art& art);

/// Registers "title" as the picture on its way: the frame that first shows it waits for the
/// painting to end, if it has not yet.
void register_title_art(platform::render::Art& art, TitleOnTheWay title);

}  // namespace art
