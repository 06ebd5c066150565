#include "screens/audio_buttons.hpp"

#include <algorithm>
#include <string>

#include "art/icon_art.hpp"
#include "career/music_button_behaviour.hpp"
#include "career/music_player.hpp"
#include "career/sound_canvas_button.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/art.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "screens/screen_parts.hpp"
#include "screens/theme.hpp"

namespace screens {

using platform::engine::Object;
using platform::ui::Rect;

namespace {

constexpr float caption_height = 48.0f;

// One switch: a picture button of its behaviour's pictures, with its caption underneath.
template <typename Switch>
Switch& add_switch(Object& parent, const std::string& name, const Rect& half, const char* caption, const char* on,
                   const char* off) {
    const float side = std::min(half.height - caption_height, half.width);
    const Rect square{half.x + (half.width - side) / 2.0f, half.y, side, side};
    auto& picture = add_panel(parent, name, square, platform::engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    picture.sprite = on;
    auto& behaviour = picture.object().add<Switch>();
    behaviour.buttonNormal = on;
    behaviour.buttonPushed = off;
    picture.object().add<platform::ui::Button>().bind([&behaviour] { behaviour.OnClickEvent(); });
    add_label(parent, name + "_Texto", Rect{half.x, half.y + side, half.width, caption_height},
              {.font_size = 26.0f, .color = theme::text, .bold = true}, caption);
    return behaviour;
}

}  // namespace

AudioButtons add_audio_buttons(Object& parent, const Rect& rect) {
    auto& engine = parent.engine();
    art::register_icon_art(engine.service<platform::render::Art>());
    career::music_player(engine);
    const float half = rect.width / 2.0f;
    auto& music = add_switch<MusicButtonBehaviour>(parent, "MusicButton", Rect{rect.x, rect.y, half, rect.height}, "Music",
                                                   "music_on", "music_off");
    auto& sound = add_switch<SoundCanvasButton>(parent, "SoundButton", Rect{rect.x + half, rect.y, half, rect.height}, "Sound",
                                                "sound_on", "sound_off");
    return {music, sound};
}

}  // namespace screens
