#pragma once

#include <cstdlib>
#include <memory>

#include "platform/audio/clip.hpp"

namespace test_support {

/// A quiet mono tone of that length, for playing.
inline std::shared_ptr<const platform::audio::Clip> tone(double seconds, int sample_rate = 48000) {
    platform::audio::Clip clip{.name = "tone", .sample_rate = sample_rate};
    const auto frames = static_cast<std::size_t>(seconds * sample_rate);
    clip.samples.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) clip.samples[i] = static_cast<std::int16_t>((i % 100 < 50) ? 800 : -800);
    return std::make_shared<const platform::audio::Clip>(std::move(clip));
}

/// Sets SDL's audio driver for the test's lifetime.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;
};

}  // namespace test_support
