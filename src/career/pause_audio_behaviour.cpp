/*
 * Looks at the pause state every frame and pauses or resumes the source to match.
 */
#include "career/pause_audio_behaviour.hpp"

#include "framework/time_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/object.hpp"

void PauseAudioBehaviour::on_start() { _aSource = object().get<platform::audio::AudioSource>(); }

void PauseAudioBehaviour::on_frame() {
    if (!_aSource) return;
    if (game_core::TimeManager::isPaused()) {
        _aSource->pause();
    } else if (!_aSource->is_playing()) {
        // Asked for on every unpaused frame with a silent source, not only on the one that ends
        // the pause.
        _aSource->resume();
    }
}
