#pragma once

#include "platform/audio/audio_source.hpp"
#include "platform/engine/object.hpp"

namespace netstop {

/// Plays the audio source on the object, when it has one.
inline void play_own_sound(const platform::engine::Object& object) {
    if (auto* source = object.get<platform::audio::AudioSource>()) source->play();
}

}  // namespace netstop
