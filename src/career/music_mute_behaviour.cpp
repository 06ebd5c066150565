/*
 * Applies the stored switch at creation and again at every physics step, so a change needs no call
 * to this object.
 */
#include "career/music_mute_behaviour.hpp"

#include "career/settings_manager.hpp"
#include "framework/time_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/object.hpp"

void MusicMuteBehaviour::on_create() {
    aSource = object().get<platform::audio::AudioSource>();
    setActive(SettingsManager::music());
}

void MusicMuteBehaviour::on_physics_step() { setActive(SettingsManager::music()); }

void MusicMuteBehaviour::setActive(bool value) {
    // A switch turned over during a pause takes effect at the first step after it.
    if (!aSource || game_core::TimeManager::isPaused()) return;
    if (value) {
        if (!aSource->is_playing()) aSource->play();
    } else {
        aSource->stop();
    }
}
