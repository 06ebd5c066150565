#pragma once

#include <cstddef>
#include <stop_token>

#include "art/synth.hpp"
#include "platform/audio/clip.hpp"

/// The game's one-shot sounds, synthesized (mono, 48 kHz). Each is quick to make: it takes the
/// stop of a recipe (`SoundRecipe::make`) and makes its whole sound regardless.
namespace art::effects {

/// Each sound's length in frames, stated so that where nothing is heard a sound's length is known
/// without making it; each recipe below makes exactly its length.
namespace length {
inline constexpr std::size_t save = synth::frames(0.40);
inline constexpr std::size_t goal = synth::frames(0.12) + synth::frames(2.9);  // the roar, 0.12 s in, outlasts the swish
inline constexpr std::size_t post = synth::frames(1.5);
inline constexpr std::size_t coin = synth::frames(0.34);
inline constexpr std::size_t purchase = synth::frames(1.35);
inline constexpr std::size_t click = synth::frames(0.05);
inline constexpr std::size_t fanfare = synth::frames(1.9);
}  // namespace length

platform::audio::Clip save_kick(std::stop_token = {});       ///< the keeper's glove meeting the ball: a thump with a leather slap
platform::audio::Clip goal(std::stop_token = {});            ///< the ball swishing into the net, then the crowd's roar
platform::audio::Clip post_clang(std::stop_token = {});      ///< a ball ringing off the metal post
platform::audio::Clip coin_blip(std::stop_token = {});       ///< a coin caught: two quick rising notes
platform::audio::Clip purchase_chime(std::stop_token = {});  ///< a glove bought: a bright rising arpeggio of bells
platform::audio::Clip menu_click(std::stop_token = {});      ///< a button pressed: a short soft tick
platform::audio::Clip fanfare(std::stop_token = {});         ///< the season's end: a brass call rising to a held major chord

}  // namespace art::effects
