#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/audio/clip.hpp"

namespace art {

/// A sound of the game by name, and the code that synthesizes it.
struct SoundRecipe {
    std::string_view name;
    platform::audio::Clip (*make)();
};

/// Every sound of the game: "save", "goal", "post", "coin", "purchase", "click", the season's
/// "fanfare" and the looping "music".
std::span<const SoundRecipe> sound_recipes();

/// The clip of that name, synthesized on first use and kept while the current engine runs.
/// Null, with an error logged, for a name that is not one of the game's sounds.
std::shared_ptr<const platform::audio::Clip> sound(std::string_view name);

/// The clip of that name made on a thread of its own, for one too long to make while the
/// player waits (the music takes a good part of a second); kept like `sound`'s, which waits for
/// it when asked for the same name. Where the engine's audio is never heard (the silent
/// backend) nothing is made: the future is deferred, and makes the clip only when its value is
/// asked for. Not valid, with an error logged, for an unknown name.
platform::audio::ClipOnTheWay sound_in_background(std::string_view name);

}  // namespace art
