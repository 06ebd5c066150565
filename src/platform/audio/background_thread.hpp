#pragma once

namespace platform::audio {

/// Puts the calling thread at the lowest scheduling priority for good (it cannot be raised
/// again): it runs on what the game's own threads leave of the CPU, so work done there never
/// slows a frame down, even on one core. Threads it starts inherit that priority.
void give_way_to_the_game();

}  // namespace platform::audio
