/*
 * Stores two volumes and passes each on to its part of the audio. `kept` runs on writing and again
 * on reading, so a bad number already in the store does not reach the audio either. It tests for
 * NaN separately because clamping would let NaN through; NaN becomes 1.0, while 1.7 becomes 1.0
 * and -0.2 becomes 0.0.
 */
#include "career/volumes.hpp"

#include <algorithm>
#include <cmath>

#include "career/music_player.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/object.hpp"
#include "platform/store/store.hpp"
#include "state/keys.hpp"

namespace career {
namespace {
// A stored volume outside 0..1 (or not a number) is taken as the nearest sound one.
float kept(float volume) { return std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f); }
}  // namespace

float music_volume(platform::engine::Engine& engine) { return kept(engine.store().get_float(state::keys::music_volume, 1.0f)); }
float sound_volume(platform::engine::Engine& engine) { return kept(engine.store().get_float(state::keys::sound_volume, 1.0f)); }

void set_music_volume(platform::engine::Engine& engine, float volume) {
    engine.store().set_float(state::keys::music_volume, kept(volume));
    // Without an audio source on the music player, the volume is only stored.
    if (auto* source = music_player(engine).get<platform::audio::AudioSource>()) source->set_volume(music_volume(engine));
}

void set_sound_volume(platform::engine::Engine& engine, float volume) {
    engine.store().set_float(state::keys::sound_volume, kept(volume));
    platform::audio::Audio::of(engine).set_level(sound_volume(engine));
}

}  // namespace career
