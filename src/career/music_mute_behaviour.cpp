#include "career/music_mute_behaviour.hpp"

#include "career/settings_manager.hpp"
#include "framework/time_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/object.hpp"

void MusicMuteBehaviour::on_create() {
    aSource = object().get<platform::audio::AudioSource>();
    seenMusic_ = SettingsManager::music();
    seenPaused_ = game_core::TimeManager::isPaused();
    setActive(seenMusic_);
}

void MusicMuteBehaviour::on_physics_step() { follow(SettingsManager::music(), game_core::TimeManager::isPaused()); }

void MusicMuteBehaviour::follow(bool music, bool paused) {
    if (music == seenMusic_ && paused == seenPaused_) return;
    seenMusic_ = music;
    seenPaused_ = paused;
    setActive(music);
}

void MusicMuteBehaviour::setActive(bool value) {
    if (!aSource || game_core::TimeManager::isPaused()) return;
    if (value) {
        if (!aSource->is_playing()) aSource->play();
    } else {
        aSource->stop();
    }
}
