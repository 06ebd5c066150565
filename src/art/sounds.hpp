#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <stop_token>
#include <string_view>

#include "platform/audio/clip.hpp"

namespace art {

/// A sound of the game by name, its length, and the code that synthesizes it. The length is
/// stated, so that where nothing is heard the sound is never made.
struct SoundRecipe {
    std::string_view name;
    std::size_t frames;  ///< at 48 kHz, as `make` makes it
    int channels;
    /// Gives up early, with a clip without samples, once the stop is asked.
    platform::audio::Clip (*make)(std::stop_token);
    /// For a sound long enough to be worth playing before it is whole (the music): makes it
    /// handing out the clip once its first stretch is written; null for the others.
    void (*make_in_pieces)(std::stop_token, const std::function<void(std::shared_ptr<const platform::audio::Clip>)>&) = nullptr;
};

/// Every sound of the game: "save", "goal", "post", "coin", "purchase", "click", the season's
/// "fanfare" and the looping "music".
std::span<const SoundRecipe> sound_recipes();

/// The clip of that name, synthesized on first use and kept while the current engine runs.
/// Where the engine's audio is never heard (the silent backend) it is the clip's stated length
/// without samples, and nothing is synthesized. Null, with an error logged, for a name that is
/// not one of the game's sounds.
std::shared_ptr<const platform::audio::Clip> sound(std::string_view name);

/// The clip of that name made on a thread of its own, for one too long to make while the
/// player waits (the music takes a good part of a second); kept like `sound`'s, which waits for
/// it when asked for the same name. The music is ready once its first bar is written and
/// plays on while the rest is. Where nothing is heard it is `sound`'s stated clip, ready
/// at once. Not valid, with an error logged, for an unknown name.
platform::audio::ClipOnTheWay sound_in_background(std::string_view name);

}  // namespace art
