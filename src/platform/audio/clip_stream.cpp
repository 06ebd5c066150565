/*
 * Mixes one stereo clip into the output buffer, stepping a fractional position by the pitch for
 * each output frame. Pitch, gain and the count of written frames are taken once per read, so a
 * change made meanwhile is heard from the next one. Whatever the loop leaves unfilled becomes
 * silence.
 */
#include "platform/audio/clip_stream.hpp"

#include <algorithm>

#include "platform/audio/voice_clock.hpp"

namespace platform::audio {
namespace {

// The cast cuts toward zero, hence the half added away from it: -2.6 becomes -3.1, then -3.
std::int16_t to_pcm(float x) {
    const float rounded = x >= 0.0f ? x + 0.5f : x - 0.5f;  // to the nearest
    return static_cast<std::int16_t>(std::clamp(rounded, -32768.0f, 32767.0f));
}

}  // namespace

ClipStream::ClipStream(std::shared_ptr<const Clip> clip, const VoiceStart& how)
    : clip_(std::move(clip)), loop_(how.loop), pitch_(playable_pitch(how.pitch)) {}

void ClipStream::read(std::int16_t* out, std::size_t frames) {
    std::size_t done = 0;
    if (!paused() && !ended()) {
        const std::size_t length = clip_->frames();
        const std::size_t ready = clip_->frames_ready();
        const float pitch = pitch_.load(std::memory_order_relaxed);
        const float level = gain();
        const std::vector<std::int16_t>& samples = clip_->samples;
        while (done < frames) {
            const auto at = static_cast<std::size_t>(position_);
            // Between two frames it interpolates; after the last comes the first of a loop.
            const std::size_t next = at + 1 < length ? at + 1 : (loop_ ? 0 : at);
            const auto between = static_cast<float>(position_ - static_cast<double>(at));
            // With 100 frames ready, position 99.0 can play but 99.5 needs frame 100 and waits.
            // The position stays put, so the next read carries on from the same point.
            if (at >= ready || (between > 0.0f && next >= ready)) break;  // the writing is still ahead
            for (std::size_t side = 0; side < 2; ++side) {
                const float a = samples[2 * at + side];
                const float b = samples[2 * next + side];
                out[2 * done + side] = to_pcm((a + (b - a) * between) * level);
            }
            ++done;
            position_ += pitch;
            if (position_ < static_cast<double>(length)) continue;
            if (!loop_) {
                ended_.store(true, std::memory_order_relaxed);
                break;
            }
            // Subtracting keeps the fraction across the seam: in 100 frames, 99.25 at pitch 1.5
            // goes to 100.75, then 0.75.
            position_ -= static_cast<double>(length);
        }
    }
    std::fill(out + 2 * done, out + 2 * frames, std::int16_t{0});
}

}  // namespace platform::audio
