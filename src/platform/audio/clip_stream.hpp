#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/audio/backend.hpp"
#include "platform/audio/clip.hpp"

namespace platform::audio {

/// A clip in the output's format (stereo at the device rate) played by reading it into the
/// device's buffer, for one still being written: it never reads a frame that is not ready
/// yet, and waits in silence where it has caught up with the writing. `read` runs on the
/// audio thread; the settings may change from any other, between two reads.
class ClipStream {
public:
    ClipStream(std::shared_ptr<const Clip> clip, const VoiceStart& how);

    /// Fills `frames` interleaved stereo frames of `out`: the clip from where it is, at its pitch
    /// and gain, and silence while paused, after the end of a clip that does not loop, or
    /// where the frames to come are not written yet.
    void read(std::int16_t* out, std::size_t frames);

    void set_paused(bool paused) { paused_.store(paused, std::memory_order_relaxed); }
    void set_pitch(float pitch) { pitch_.store(pitch, std::memory_order_relaxed); }
    void set_gain(float gain) { gain_.store(gain, std::memory_order_relaxed); }
    bool paused() const { return paused_.load(std::memory_order_relaxed); }
    float gain() const { return gain_.load(std::memory_order_relaxed); }
    /// A clip that does not loop has ended once its last frame is played.
    bool ended() const { return ended_.load(std::memory_order_relaxed); }

private:

    std::shared_ptr<const Clip> clip_;
    bool loop_;
    double position_ = 0.0;  ///< frames into the clip; the audio thread's alone
    std::atomic<bool> paused_ = false;
    std::atomic<float> pitch_;
    std::atomic<float> gain_ = 1.0f;
    std::atomic<bool> ended_ = false;
};

}  // namespace platform::audio
