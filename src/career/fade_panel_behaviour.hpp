#pragma once

#include "platform/engine/behaviour.hpp"

namespace platform::ui {
class Image;
}

/// Fades the image of its object each time the object is shown: in from transparent over
/// `fadeTime` seconds of real time, or (with `fadeInFlag` false) out in ten steps of game time,
/// after which the object hides itself. A `fadeTime` of 0 fades in at once, or hides at once.
class FadePanelBehaviour final : public platform::engine::Behaviour {
public:
    float fadeTime = 1.0f;
    bool fadeInFlag = true;

    void on_activate() override;

private:
    platform::engine::Routine fade_out();
    void show(float alpha);

    platform::ui::Image* _image = nullptr;
};
