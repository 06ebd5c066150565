/*
 * Caches the image of the button's object and swaps its sprite between two pictures; without an
 * image, nothing changes.
 */
#include "career/audio_switch_button.hpp"

#include "platform/engine/object.hpp"
#include "platform/ui/image.hpp"

void AudioSwitchButton::find_image() { image = object().get<platform::ui::Image>(); }

void AudioSwitchButton::show(bool on) {
    if (image) image->sprite = on ? buttonNormal : buttonPushed;
}
