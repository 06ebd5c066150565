#pragma once

#include "platform/render/art.hpp"

namespace art {

/// Registers the interface's icons in the renderer's art:
/// - "music_on", "music_off", "sound_on", "sound_off", 160 × 160: round badges for the music
///   and sound switches (a note, a speaker; struck through and greyed when off).
/// - "padlock", 100 × 120: the lock over a glove that is still for sale.
void register_icon_art(platform::render::Art& art);

}  // namespace art
