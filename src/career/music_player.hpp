#pragma once

namespace platform::engine {
class Engine;
class Object;
}  // namespace platform::engine

namespace career {

/// The game's one music player: the looping "music" with `MusicMuteBehaviour` (it follows the
/// music switch within a physics step) and `PauseAudioBehaviour` (it holds during a pause),
/// kept across screen loads so that the music goes on from screen to screen. Made on the
/// first call, which also applies the player's stored volumes; later calls give the same player. Every screen with music calls this once
/// from its builder.
platform::engine::Object& music_player(platform::engine::Engine& engine);

}  // namespace career
