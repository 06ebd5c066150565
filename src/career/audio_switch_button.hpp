#pragma once

#include <string>

#include "framework/button_behaviour.hpp"

namespace platform::ui {
class Image;
}

/// What the music and sound buttons share: a picture for "on" (`buttonNormal`) and one for
/// "off" (`buttonPushed`), shown on the image of the button's own object.
class AudioSwitchButton : public game_core::ButtonBehaviour {
public:
    std::string buttonNormal;  ///< the picture while the switch is on
    std::string buttonPushed;  ///< the picture while it is off

protected:
    /// Takes the image of the button's object (once, before the first frame).
    void find_image();
    void show(bool on);

private:
    platform::ui::Image* image = nullptr;
};
