#include "platform/audio/audio.hpp"

#include "platform/engine/engine.hpp"

namespace platform::audio {

Audio::Audio(engine::Engine& engine) : engine_(&engine), backend_(make_silent_backend()) {}

Audio& Audio::of(engine::Engine& engine) { return engine.service<Audio>(); }

void Audio::use_backend(std::unique_ptr<Backend> backend) {
    backend_ = std::move(backend);
    backend_->set_master_volume(master_volume_);
}

void Audio::set_master_volume(float volume) {
    master_volume_ = volume;
    backend_->set_master_volume(volume);
}

VoiceId Audio::play_clip_at_point(const std::shared_ptr<const Clip>& clip, engine::Vec3, float volume) {
    return start(clip, {.volume = volume});
}

VoiceId Audio::start(const std::shared_ptr<const Clip>& clip, const VoiceStart& how) {
    if (!clip || clip->frames() == 0 || clip->sample_rate <= 0) return 0;
    const VoiceId id = next_voice_++;
    return backend_->start(id, clip, how, now()) ? id : 0;
}

double Audio::now() const { return engine_->time().real_time; }

}  // namespace platform::audio
