/*
 * Reads the music switch once at start into `musicFlag`, then flips, shows and stores that copy at
 * each press.
 */
#include "career/music_button_behaviour.hpp"

#include "career/settings_manager.hpp"

void MusicButtonBehaviour::on_start() {
    find_image();
    musicFlag = SettingsManager::music();
    show(musicFlag);
}

void MusicButtonBehaviour::action() {
    musicFlag = !musicFlag;
    show(musicFlag);
    SettingsManager::music(musicFlag);
}
