#pragma once

#include <memory>
#include <unordered_map>

#include "platform/audio/backend.hpp"
#include "platform/audio/clip.hpp"
#include "platform/engine/math.hpp"

namespace platform::engine {
class Engine;
}

namespace platform::audio {

/// The engine's sound: the backend every voice plays on, the master volume (the listener's
/// volume, applied to every sound at once) and clips played once, fire and forget.
/// One per engine, reached with `Audio::of(engine)`; it starts on the silent backend, and the
/// app hands it the mixer at start-up.
class Audio {
public:
    explicit Audio(engine::Engine& engine);

    static Audio& of(engine::Engine& engine);

    /// Plays through `backend` from now on; what played on the old one stops.
    void use_backend(std::unique_ptr<Backend> backend);
    Backend& backend() { return *backend_; }
    /// Whether anything played is ever heard.
    bool audible() const { return backend_->audible(); }

    /// As set (0.0 muted to 1.0 full); sounds are heard at it kept within 0..1.
    float master_volume() const { return master_volume_; }
    void set_master_volume(float volume);
    /// The player's own level under the master volume (0..1, 1 at first): what the output
    /// hears is the master volume times this, so that the sound's on/off switch and its
    /// volume are kept apart.
    float level() const { return level_; }
    void set_level(float level);

    /// Plays the clip once, to its end, at `volume` (0..1); nothing holds on to it. The game's
    /// sound is not placed in space, so the point does not change how it sounds. Gives the
    /// voice, or 0 when nothing sounds.
    VoiceId play_clip_at_point(const std::shared_ptr<const Clip>& clip, engine::Vec3 point, float volume = 1.0f);

    /// Starts a voice of the clip; 0 when nothing sounds (no clip, an empty one, one stated
    /// without samples where sound is heard, or every voice busy).
    VoiceId start(const std::shared_ptr<const Clip>& clip, const VoiceStart& how);
    /// Starts a voice of a clip still being made: until the clip is there the voice waits (it
    /// reads as playing, or paused, and takes stops, pauses, pitch and volume), then it sounds
    /// from the clip's beginning, from the first call about it after that. A clip made only
    /// when asked for (a deferred future) is made now for a voice that ends, whose length
    /// counts; a looping voice waits for it for good, which nobody can tell from playing.
    VoiceId start(const ClipOnTheWay& clip, const VoiceStart& how);

    /// What sources do with their voice, whether it plays on the backend or still waits.
    VoiceState state(VoiceId id);
    void stop(VoiceId id);
    void pause(VoiceId id);
    void resume(VoiceId id);
    void set_pitch(VoiceId id, float pitch);
    void set_volume(VoiceId id, float volume);

    /// The clock voices run on: the engine's real time.
    double now() const;

private:
    struct Waiting {
        ClipOnTheWay clip;
        VoiceStart how;
        bool paused = false;
    };
    /// Whether the clip can sound on the backend: it has frames, and where sound is heard, samples.
    bool playable(const Clip* clip) const;
    /// The voice's wait, while its clip is still being made; a voice whose clip has come starts
    /// on the backend and waits no more.
    Waiting* waiting(VoiceId id);

    engine::Engine* engine_;
    std::unique_ptr<Backend> backend_;
    float master_volume_ = 1.0f;
    float level_ = 1.0f;
    VoiceId next_voice_ = 1;
    std::unordered_map<VoiceId, Waiting> waiting_;
};

}  // namespace platform::audio
