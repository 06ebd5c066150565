#pragma once

namespace platform::engine {
class Engine;
}

namespace career {

/// The player's two volumes, 0.0 to 1.0, kept beside the music and sound switches under keys
/// of their own ("music_volume", "sound_volume"; absent reads as full). The music volume is
/// the music player's own; the sound volume is the audio's level under the master volume, so
/// the sound switch still turns everything off and on as it always did.
float music_volume(platform::engine::Engine& engine);
float sound_volume(platform::engine::Engine& engine);
/// Stores the volume and applies it at once.
void set_music_volume(platform::engine::Engine& engine, float volume);
void set_sound_volume(platform::engine::Engine& engine, float volume);

}  // namespace career
