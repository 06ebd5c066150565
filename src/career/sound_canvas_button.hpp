#pragma once

#include "career/audio_switch_button.hpp"

/// The sound switch: applies the stored master volume when its screen starts, shows
/// `buttonNormal` while sound is on and `buttonPushed` while muted, and at each press mutes
/// (0.0) or sounds (1.0) everything at once and stores the new volume.
class SoundCanvasButton final : public AudioSwitchButton {
public:
    void on_start() override;
    void action() override;

    /// The master volume itself, 0.0 to 1.0.
    float volume() const;
    void volume(float value);

private:
    bool volumeFlag = false;
};
