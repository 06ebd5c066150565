#pragma once

#include "platform/engine/behaviour.hpp"

/// Fills the image on its object with the progress of the newest background screen load, so a
/// loading screen shows how far the next screen has come. Between loads it keeps the last value.
class LoadProgressBar : public platform::engine::Behaviour {
public:
    void on_frame() override;
};
