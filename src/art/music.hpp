#pragma once

#include <cstddef>
#include <stop_token>

#include "platform/audio/clip.hpp"

namespace art {

/// The game's music: sixteen bars at 128 beats a minute (30 s, stereo, 48 kHz) that loop
/// without a seam. Drums, an octave bass, a soft pad and a lead over C G Am F. Once `stop` is
/// asked (the game ending while it is made) it gives up between its steps, with a clip without
/// samples.
platform::audio::Clip music_loop(std::stop_token stop = {});

/// The loop's length in frames (stereo, 48 kHz): sixteen bars of four beats of 22500 frames.
inline constexpr std::size_t music_loop_frames = 16 * 4 * 22500;

}  // namespace art
