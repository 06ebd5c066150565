#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace platform::audio {

/// A sound: 16-bit PCM frames, mono or interleaved stereo, at its own sample rate.
/// Clips are shared (`std::shared_ptr<const Clip>`) between the sources that play them.
struct Clip {
    std::string name;
    int sample_rate = 48000;
    int channels = 1;                   ///< 1 (mono) or 2 (left, right interleaved)
    std::vector<std::int16_t> samples;  ///< frames × channels values
    /// The length of a clip stated without its samples, for where nothing is ever heard (the
    /// silent backend times its voices by it); 0 for a clip of samples.
    std::size_t stated_frames = 0;
    /// For a clip that plays while it is still being written: its samples are allocated at full
    /// length and this counts the frames written so far (the writer stores it with release
    /// after each stretch; whoever plays the clip loads it with acquire and reads no frame
    /// beyond it). Null for a clip made whole.
    std::shared_ptr<const std::atomic<std::size_t>> written;

    /// Whether the clip holds its sound, not only its length.
    bool has_samples() const { return !samples.empty(); }
    std::size_t frames() const {
        if (!has_samples()) return stated_frames;
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    /// The frames that may be read now: all of them, but for a clip still being written.
    std::size_t frames_ready() const { return written ? written->load(std::memory_order_acquire) : frames(); }
    bool whole() const { return frames_ready() == frames(); }
    /// Length in seconds at pitch 1.
    double duration() const { return sample_rate > 0 ? static_cast<double>(frames()) / sample_rate : 0.0; }
};

/// A clip still being made on a thread of its own (one too long to make while the player waits).
using ClipOnTheWay = std::shared_future<std::shared_ptr<const Clip>>;

}  // namespace platform::audio
