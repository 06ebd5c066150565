#pragma once

#include "career/audio_switch_button.hpp"

/// The music switch: shows `buttonNormal` while music is on, `buttonPushed` while it is off,
/// and turns it over at each press. The music player follows at its next physics step.
class MusicButtonBehaviour final : public AudioSwitchButton {
public:
    void on_start() override;
    void action() override;

private:
    bool musicFlag = false;
};
