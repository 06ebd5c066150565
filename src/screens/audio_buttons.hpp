#pragma once

#include "platform/ui/layout_rect.hpp"

class MusicButtonBehaviour;
class SoundCanvasButton;

namespace platform::engine {
class Object;
}

namespace screens {

/// The music and sound switches placed by `add_audio_buttons`.
struct AudioButtons {
    MusicButtonBehaviour& music;
    SoundCanvasButton& sound;
};

/// The music switch ("MusicButton") and the sound switch ("SoundButton"), side by side in
/// `rect` (the parent's canvas pixels, top-left first): each a round picture button, a square
/// as tall as the rectangle less its caption (48 px) below, centred in its half. Makes sure
/// the music player exists, so the music follows the switch on this screen.
AudioButtons add_audio_buttons(platform::engine::Object& parent, const platform::ui::Rect& rect);

/// The same two switches, one above the other in `rect`, each with its caption and its volume
/// slider ("MusicButton_Volume", "SoundButton_Volume": −, the track, + and the percentage)
/// beside it: the settings screen's.
AudioButtons add_audio_rows(platform::engine::Object& parent, const platform::ui::Rect& rect);

}  // namespace screens
