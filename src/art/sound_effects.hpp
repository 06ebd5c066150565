#pragma once

#include "platform/audio/clip.hpp"

/// The game's one-shot sounds, synthesized (mono, 48 kHz).
namespace art::effects {

platform::audio::Clip save_kick();       ///< the keeper's glove meeting the ball: a thump with a leather slap
platform::audio::Clip goal();            ///< the ball swishing into the net, then the crowd's roar
platform::audio::Clip post_clang();      ///< a ball ringing off the metal post
platform::audio::Clip coin_blip();       ///< a coin caught: two quick rising notes
platform::audio::Clip purchase_chime();  ///< a glove bought: a bright rising arpeggio of bells
platform::audio::Clip menu_click();      ///< a button pressed: a short soft tick
platform::audio::Clip fanfare();         ///< the season's end: a brass call rising to a held major chord

}  // namespace art::effects
