/*
 * Drives one voice at a time through the engine's `Audio`, remembering its id, with 0 for none.
 * Volume and pitch are kept here as well, so they can be set before a voice exists and go into the
 * next start. A voice that ended by itself keeps its id until the next stop or play.
 */
#include "platform/audio/audio_source.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/audio/audio.hpp"
#include "platform/audio/voice_clock.hpp"

namespace platform::audio {

Audio& AudioSource::audio() const { return Audio::of(engine()); }

VoiceState AudioSource::state() const { return voice_ == 0 ? VoiceState::stopped : audio().state(voice_); }

void AudioSource::play() {
    if (is_paused()) {
        resume();
        return;
    }
    stop();
    // Once made, the clip moves into `clip`, and later plays start from there.
    if (coming_.valid() && coming_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        clip = coming_.get();
        coming_ = {};
    }
    const VoiceStart how{.pitch = pitch_, .loop = loop, .volume = volume_};
    voice_ = coming_.valid() ? audio().start(coming_, how) : audio().start(clip, how);
}

void AudioSource::stop() {
    if (voice_ == 0) return;
    audio().stop(voice_);
    voice_ = 0;
}

void AudioSource::pause() {
    if (voice_ != 0) audio().pause(voice_);
}

void AudioSource::resume() {
    if (voice_ != 0) audio().resume(voice_);
}

void AudioSource::set_volume(float volume) {
    // NaN is caught first because `clamp` would let it through.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (voice_ != 0) audio().set_volume(voice_, volume_);
}

void AudioSource::set_pitch(float pitch) {
    pitch_ = playable_pitch(pitch);
    if (voice_ != 0) audio().set_pitch(voice_, pitch_);
}

}  // namespace platform::audio
