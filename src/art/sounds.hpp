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

}  // namespace art
