#pragma once

#include <stop_token>

#include "platform/audio/clip.hpp"

namespace platform::audio {

/// Makes a clip on a thread of its own that gives way to every other thread of the game (the
/// lowest scheduling priority), so that making it never slows a frame down, even on one core.
/// Whoever holds the result last waits for the making to end; asking `stop` (when the game
/// ends) lets a recipe that looks at it end early.
ClipOnTheWay make_clip_in_background(Clip (*make)(std::stop_token), std::stop_token stop);

}  // namespace platform::audio
