/*
 * Prepares clips as stereo samples at the device rate, with the pitch already worked into them.
 * `render_for_device` resamples each side through a `ChannelReader`, which settles what lies
 * beyond the clip's ends. `plays_as_is` tells when the samples already fit, and `from_offset` cuts
 * or rotates device frames to begin partway through.
 */
#include "platform/audio/device_pcm.hpp"

#include <algorithm>
#include <cmath>

namespace platform::audio {
namespace {

/// One channel of the clip as a function of a (possibly out of range) frame index.
class ChannelReader {
public:
    // For a mono clip the index is held at 0, so both output sides read the same channel.
    ChannelReader(const Clip& clip, int channel, bool loop)
        : clip_(clip), channel_(std::min(channel, clip.channels - 1)), frames_(static_cast<long>(clip.frames())), loop_(loop) {}

    float at(long frame) const {
        if (loop_) {
            // Interpolation reaches at most a few frames past either end.
            if (frame < 0) frame += frames_;
            if (frame >= frames_) frame -= frames_;
        } else if (frame < 0 || frame >= frames_) {
            // Silence beyond the ends gives the interpolation neighbours at the first and last
            // frames.
            return 0.0f;
        }
        return clip_.samples[static_cast<std::size_t>(frame * clip_.channels + channel_)];
    }

private:
    const Clip& clip_;
    int channel_;
    long frames_;
    bool loop_;
};

/// Catmull-Rom interpolation between b and c; exact at t = 0.
float cubic(float a, float b, float c, float d, float t) {
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

std::int16_t to_sample(float value) { return static_cast<std::int16_t>(std::lrint(std::clamp(value, -32768.0f, 32767.0f))); }

}  // namespace

std::vector<std::int16_t> render_for_device(const Clip& clip, float pitch, bool loop) {
    const std::size_t in_frames = clip.frames();
    if (in_frames == 0 || clip.sample_rate <= 0) return {};
    // Input frames advanced per output frame.
    const double step = static_cast<double>(clip.sample_rate) * pitch / device_rate;
    // Rounded up so the tail is kept: 100 frames at step 1.5 give 67, the last read at position
    // 99.
    const auto out_frames = static_cast<std::size_t>(std::ceil(static_cast<double>(in_frames) / step));
    std::vector<std::int16_t> out(out_frames * device_channels);
    for (int channel = 0; channel < device_channels; ++channel) {
        const ChannelReader in(clip, channel, loop);
        for (std::size_t i = 0; i < out_frames; ++i) {
            // Multiplied out afresh for each frame, so rounding errors do not add up over a long
            // clip.
            const double position = static_cast<double>(i) * step;
            const auto frame = static_cast<long>(position);
            const auto t = static_cast<float>(position - static_cast<double>(frame));
            const float value = t == 0.0f ? in.at(frame)
                                          : cubic(in.at(frame - 1), in.at(frame), in.at(frame + 1), in.at(frame + 2), t);
            out[i * device_channels + static_cast<std::size_t>(channel)] = to_sample(value);
        }
    }
    return out;
}

bool plays_as_is(const Clip& clip, float pitch) {
    return clip.has_samples() && clip.sample_rate == device_rate && clip.channels == device_channels && pitch == 1.0f;
}

std::vector<std::int16_t> from_offset(std::span<const std::int16_t> frames, double fraction, bool loop) {
    const std::size_t count = frames.size() / device_channels;
    if (count == 0) return {};
    auto first = static_cast<std::size_t>(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(count));
    if (loop) {
        // A fraction of 1 lands on `count`, which for a loop is its beginning again.
        first %= count;
    } else {
        // Here a fraction of 1 leaves nothing to play, and the result is empty.
        first = std::min(first, count);
    }
    std::vector<std::int16_t> out(frames.begin() + static_cast<std::ptrdiff_t>(first * device_channels), frames.end());
    // The skipped start goes to the back: 100 frames from 0.25 become 25 to 99, then 0 to 24, so
    // the loop keeps its length and its seam.
    if (loop) out.insert(out.end(), frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(first * device_channels));
    return out;
}

}  // namespace platform::audio
