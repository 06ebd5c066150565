#pragma once

#include "platform/audio/clip.hpp"

namespace platform::audio {

/// Makes a clip on a thread of its own that gives way to the game's (`give_way_to_the_game`).
/// Whoever holds the result last waits for the making to end.
ClipOnTheWay make_clip_in_background(Clip (*make)());

}  // namespace platform::audio
