#pragma once

#include "platform/engine/behaviour.hpp"

namespace platform::audio {
class AudioSource;
}

/// Holds the audio source on its object while the game is paused and lets it continue from
/// there when the pause ends.
class PauseAudioBehaviour final : public platform::engine::Behaviour {
public:
    void on_start() override;
    void on_frame() override;

private:
    platform::audio::AudioSource* _aSource = nullptr;
};
