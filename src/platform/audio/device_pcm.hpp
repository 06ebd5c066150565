#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/clip.hpp"

namespace platform::audio {

/// The output's sample format: interleaved stereo 16-bit frames at this rate.
inline constexpr int device_rate = 48000;
inline constexpr int device_channels = 2;

/// The clip as the output plays it at `pitch`: resampled (cubic interpolation) from the clip's
/// rate to the device rate and sped up or slowed down by the pitch, mono spread to both sides.
/// A loop interpolates across its join so that it stays seamless.
std::vector<std::int16_t> render_for_device(const Clip& clip, float pitch, bool loop);

/// Whether the output plays the clip's own samples as they are (stereo at the device rate, at
/// pitch 1): `render_for_device` would give an exact copy, so the clip is played in place.
bool plays_as_is(const Clip& clip, float pitch);

/// Rendered device frames from `fraction` (0..1) of the way through on; a loop wraps round so
/// that the whole loop follows from there.
std::vector<std::int16_t> from_offset(std::span<const std::int16_t> frames, double fraction, bool loop);

}  // namespace platform::audio
