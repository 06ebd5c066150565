#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stop_token>

#include "platform/audio/clip.hpp"

namespace art {

/// The game's music: sixteen bars at 128 beats a minute (30 s, stereo, 48 kHz) that loop
/// without a seam. Drums, an octave bass, a soft pad and a lead over C G Am F. Once `stop` is
/// asked (the game ending while it is made) it gives up between its steps, with a clip without
/// samples.
platform::audio::Clip music_loop(std::stop_token stop = {});

/// The same loop, handed out to play before it is whole: `hand_out` gets the clip once its
/// first piece (a bar) is written, with its samples allocated at full length and the frames
/// written counted in `Clip::written`; the other bars follow in playing order on the calling
/// thread. Once `stop` is asked it gives up between two bars, the clip left as far as it got;
/// asked before the first bar, it hands out a clip without samples.
void music_loop_in_pieces(std::stop_token stop, const std::function<void(std::shared_ptr<const platform::audio::Clip>)>& hand_out);

/// The loop's length in frames (stereo, 48 kHz): sixteen bars of four beats of 22500 frames.
inline constexpr std::size_t music_loop_frames = 16 * 4 * 22500;

}  // namespace art
