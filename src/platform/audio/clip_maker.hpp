#pragma once

#include "platform/audio/clip.hpp"

namespace platform::audio {

/// Makes a clip on a thread of its own that gives way to every other thread of the game (the
/// lowest scheduling priority), so that making it never slows a frame down, even on one core.
/// Whoever holds the result last waits for the making to end.
ClipOnTheWay make_clip_in_background(Clip (*make)());

}  // namespace platform::audio
