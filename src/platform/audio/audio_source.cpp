#include "platform/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.hpp"
#include "platform/audio/voice_clock.hpp"

namespace platform::audio {

Audio& AudioSource::audio() const { return Audio::of(engine()); }

VoiceState AudioSource::state() const {
    if (voice_ == 0) return VoiceState::stopped;
    Audio& a = audio();
    return a.backend().state(voice_, a.now());
}

void AudioSource::play() {
    if (is_paused()) {
        resume();
        return;
    }
    stop();
    voice_ = audio().start(clip, {.pitch = pitch_, .loop = loop, .volume = volume_});
}

void AudioSource::stop() {
    if (voice_ == 0) return;
    audio().backend().stop(voice_);
    voice_ = 0;
}

void AudioSource::pause() {
    if (voice_ == 0) return;
    Audio& a = audio();
    a.backend().pause(voice_, a.now());
}

void AudioSource::resume() {
    if (voice_ == 0) return;
    Audio& a = audio();
    a.backend().resume(voice_, a.now());
}

void AudioSource::set_volume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (voice_ != 0) audio().backend().set_volume(voice_, volume_);
}

void AudioSource::set_pitch(float pitch) {
    pitch_ = playable_pitch(pitch);
    if (voice_ == 0) return;
    Audio& a = audio();
    a.backend().set_pitch(voice_, pitch_, a.now());
}

}  // namespace platform::audio
