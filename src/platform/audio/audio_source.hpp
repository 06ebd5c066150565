#pragma once

#include <memory>

#include "platform/audio/backend.hpp"
#include "platform/audio/clip.hpp"
#include "platform/engine/component.hpp"

namespace platform::audio {

class Audio;

/// A sound player on a scene object: plays its clip from the start, pauses, resumes, stops,
/// with its own volume and pitch. It stops when its object is deactivated or destroyed.
class AudioSource final : public engine::Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<const Clip> clip_, bool loop_ = false) : clip(std::move(clip_)), loop(loop_) {}
    /// A source of a clip still being made: played before it is there, it waits for it (and
    /// reads as playing meanwhile), then sounds from the clip's beginning.
    AudioSource(ClipOnTheWay coming, bool loop_) : loop(loop_), coming_(std::move(coming)) {}

    std::shared_ptr<const Clip> clip;
    bool loop = false;  ///< taken when the source starts

    /// Starts the clip from the beginning (again, if it was playing); a paused source resumes instead.
    void play();
    void stop();
    /// Holds a playing source where it is; nothing otherwise.
    void pause();
    /// Continues a paused source from where it was paused; nothing otherwise.
    void resume();

    /// Playing now: false while paused or once a clip that does not loop has ended.
    bool is_playing() const { return state() == VoiceState::playing; }
    bool is_paused() const { return state() == VoiceState::paused; }

    float volume() const { return volume_; }
    /// 0..1; applies at once to what is playing.
    void set_volume(float volume);
    float pitch() const { return pitch_; }
    /// Speed and tone together (2 is an octave up, twice as fast); applies at once, from the
    /// current point of the clip. Kept within 0.1 to 3.
    void set_pitch(float pitch);

    void on_deactivate() override { stop(); }

private:
    Audio& audio() const;
    VoiceState state() const;

    ClipOnTheWay coming_;  ///< until the clip is made; then `clip`
    VoiceId voice_ = 0;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
};

}  // namespace platform::audio
