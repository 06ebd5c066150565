/*
 * Keeps the audio's master volume, the stored sound setting and the flag behind the shown image in
 * step.
 */
#include "career/sound_canvas_button.hpp"

#include "career/settings_manager.hpp"
#include "platform/audio/audio.hpp"
#include "platform/engine/component.hpp"

float SoundCanvasButton::volume() const { return platform::audio::Audio::of(engine()).master_volume(); }
void SoundCanvasButton::volume(float value) { platform::audio::Audio::of(engine()).set_master_volume(value); }

void SoundCanvasButton::on_start() {
    find_image();
    volume(SettingsManager::sound());
    // Any level above zero counts as on, so a stored 0.3 starts on; two presses then leave 1.0,
    // not 0.3.
    volumeFlag = volume() > 0.0f;
    show(volumeFlag);
}

void SoundCanvasButton::action() {
    const bool was_on = volumeFlag;
    volumeFlag = !volumeFlag;
    volume(was_on ? 0.0f : 1.0f);
    show(volumeFlag);
    SettingsManager::sound(volume());
}
