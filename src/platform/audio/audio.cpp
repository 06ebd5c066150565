/*
 * Hands voices to the backend, and keeps back those whose clip is still being made. Both kinds
 * draw their id from one counter, so a voice keeps its id when it moves from the waiting map to
 * the backend. Nothing moves it on its own: a later call about that voice does, when it goes
 * through `waiting`.
 */
#include "platform/audio/audio.hpp"

#include <algorithm>
#include <chrono>

#include "platform/engine/engine.hpp"

namespace platform::audio {

Audio::Audio(engine::Engine& engine) : engine_(&engine), backend_(make_silent_backend()) {}

Audio& Audio::of(engine::Engine& engine) { return engine.service<Audio>(); }

void Audio::use_backend(std::unique_ptr<Backend> backend) {
    backend_ = std::move(backend);
    // The setters only reach the backend in place when they run, so a new one is told the volume
    // here.
    backend_->set_master_volume(master_volume_ * level_);
}

void Audio::set_master_volume(float volume) {
    master_volume_ = volume;
    backend_->set_master_volume(master_volume_ * level_);
}

void Audio::set_level(float level) {
    level_ = std::clamp(level, 0.0f, 1.0f);  // NaN stays NaN, which the output hears as silence
    backend_->set_master_volume(master_volume_ * level_);
}

VoiceId Audio::play_clip_at_point(const std::shared_ptr<const Clip>& clip, engine::Vec3, float volume) {
    return start(clip, {.volume = volume});
}

VoiceId Audio::start(const std::shared_ptr<const Clip>& clip, const VoiceStart& how) {
    if (!playable(clip.get())) return 0;
    const VoiceId id = next_voice_++;
    return backend_->start(id, clip, how, now()) ? id : 0;
}

VoiceId Audio::start(const ClipOnTheWay& clip, const VoiceStart& how) {
    if (!clip.valid()) return 0;
    const std::future_status status = clip.wait_for(std::chrono::seconds(0));
    // For a deferred clip, `get` makes it here, on the calling thread.
    if (status == std::future_status::ready || (status == std::future_status::deferred && !how.loop)) return start(clip.get(), how);
    const VoiceId id = next_voice_++;
    waiting_.emplace(id, Waiting{clip, how});
    return id;
}

bool Audio::playable(const Clip* clip) const {
    return clip && clip->frames() > 0 && clip->sample_rate > 0 && (clip->has_samples() || !backend_->audible());
}

Audio::Waiting* Audio::waiting(VoiceId id) {
    if (waiting_.empty()) return nullptr;
    auto it = waiting_.find(id);
    if (it == waiting_.end()) return nullptr;
    Waiting& w = it->second;
    // A deferred clip does not read as ready until something asks for its value, so a looping
    // voice of one stays in the map.
    if (w.clip.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return &w;
    const std::shared_ptr<const Clip> clip = w.clip.get();
    // A start carries no paused state, so a voice paused while it waited is started first and
    // paused at once.
    if (playable(clip.get()) && backend_->start(id, clip, w.how, now()) && w.paused) {
        backend_->pause(id, now());
    }
    // Erased even when the start was refused: from then on the backend answers for the id.
    waiting_.erase(it);
    return nullptr;
}

VoiceState Audio::state(VoiceId id) {
    if (const Waiting* w = waiting(id)) return w->paused ? VoiceState::paused : VoiceState::playing;
    return backend_->state(id, now());
}

void Audio::stop(VoiceId id) {
    // Dropped without looking whether the clip has come, so that a voice is not started only to be
    // stopped.
    waiting_.erase(id);
    backend_->stop(id);
}

void Audio::pause(VoiceId id) {
    if (Waiting* w = waiting(id)) {
        w->paused = true;
    } else {
        backend_->pause(id, now());
    }
}

void Audio::resume(VoiceId id) {
    if (Waiting* w = waiting(id)) {
        w->paused = false;
    } else {
        backend_->resume(id, now());
    }
}

void Audio::set_pitch(VoiceId id, float pitch) {
    if (Waiting* w = waiting(id)) {
        w->how.pitch = pitch;
    } else {
        backend_->set_pitch(id, pitch, now());
    }
}

void Audio::set_volume(VoiceId id, float volume) {
    if (Waiting* w = waiting(id)) {
        w->how.volume = volume;
    } else {
        backend_->set_volume(id, volume);
    }
}

double Audio::now() const { return engine_->time().real_time; }

}  // namespace platform::audio
