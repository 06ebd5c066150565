#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/audio/clip.hpp"

namespace platform::audio {

/// A sound being played, named by the number the audio service gave it.
using VoiceId = std::uint64_t;

enum class VoiceState { stopped, playing, paused };

/// How a voice starts, from the beginning of its clip: its pitch (speed and tone together),
/// whether it loops, and its own volume (0..1, before the master volume).
struct VoiceStart {
    float pitch = 1.0f;
    bool loop = false;
    float volume = 1.0f;
};

/// The most voices that sound at once; a start beyond them is refused.
inline constexpr int max_voices = 32;

/// What a voice is heard at: its volume times the master volume, kept within 0..1.
inline float effective_gain(float master, float volume) {
    const float gain = master * volume;
    return gain > 0.0f ? std::min(gain, 1.0f) : 0.0f;  // also turns NaN into silence
}

/// Where voices are played. Times are the engine's real time in seconds (sound does not slow
/// down with the game's time scale). A voice the backend does not know reads as stopped.
class Backend {
public:
    virtual ~Backend() = default;

    /// "mixer" or "silent".
    virtual std::string_view name() const = 0;
    /// False where nothing is ever heard (the silent backend): sounds need not be made there.
    virtual bool audible() const { return true; }

    /// Starts a voice of a clip that holds at least one frame; false (and nothing sounds) when
    /// every voice is busy.
    virtual bool start(VoiceId id, const std::shared_ptr<const Clip>& clip, const VoiceStart& how, double now) = 0;
    virtual void stop(VoiceId id) = 0;
    virtual void pause(VoiceId id, double now) = 0;
    /// Continues a paused voice from where it was paused.
    virtual void resume(VoiceId id, double now) = 0;
    /// Changes a voice's pitch from its current position on.
    virtual void set_pitch(VoiceId id, float pitch, double now) = 0;
    virtual void set_volume(VoiceId id, float volume) = 0;
    virtual VoiceState state(VoiceId id, double now) = 0;

    virtual void set_master_volume(float volume) = 0;
    /// What the voice is heard at now (0 for a stopped one): `effective_gain` of the master
    /// volume and its own, as the output applies it.
    virtual float gain(VoiceId id, double now) = 0;
};

/// Keeps voices' state and timing without making a sound (tests, headless runs).
std::unique_ptr<Backend> make_silent_backend();

/// Plays through SDL2_mixer. When no audio device can be opened it logs one warning and gives
/// the silent backend instead.
std::unique_ptr<Backend> make_mixer_backend();

/// The mixer without waiting for the audio device, which can take a tenth of a second or more
/// to answer: it opens on a thread of its own while voices keep their clocks silently. Once it
/// answers, looping voices still going start on it from their beginning (the menu's music) and
/// one-shots started before are dropped. With no device it stays silent, after the warning.
/// Destroying it while the device still opens waits for the opening to finish.
std::unique_ptr<Backend> open_mixer_in_background();

}  // namespace platform::audio
