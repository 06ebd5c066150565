#pragma once

#include "platform/engine/behaviour.hpp"

namespace platform::audio {
class AudioSource;
}

/// Keeps the music source on its object playing while the music switch is on and stopped
/// while it is off. It reads the switch and the pause at every physics step but touches the
/// source only when one of them has changed since. While the game is paused it neither starts
/// nor stops the music (the pause is `PauseAudioBehaviour`'s).
class MusicMuteBehaviour final : public platform::engine::Behaviour {
public:
    void on_create() override;
    void on_physics_step() override;

    /// Starts (true) or stops (false) the music source.
    void setActive(bool value);

private:
    /// Acts on the switch when it or the pause differs from what was last seen.
    void follow(bool music, bool paused);

    platform::audio::AudioSource* aSource = nullptr;
    bool seenMusic_ = false;
    bool seenPaused_ = false;
};
