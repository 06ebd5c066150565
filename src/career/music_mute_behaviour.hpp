#pragma once

#include "platform/engine/behaviour.hpp"

namespace platform::audio {
class AudioSource;
}

/// Keeps the music source on its object playing while the music switch is on and stopped
/// while it is off, checking the switch at every physics step. While the game is paused it
/// neither starts nor stops the music (the pause is `PauseAudioBehaviour`'s).
class MusicMuteBehaviour final : public platform::engine::Behaviour {
public:
    void on_create() override;
    void on_physics_step() override;

    /// Starts (true) or stops (false) the music source.
    void setActive(bool value);

private:
    platform::audio::AudioSource* aSource = nullptr;
};
