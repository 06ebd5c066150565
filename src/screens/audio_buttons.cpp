/*
 * Builds the music and sound switches in two forms: picture buttons with captions side by side, or
 * rows that add a volume slider. Both forms first run `prepared`, then share `add_switch_picture`,
 * which puts the switch's behaviour and its button on one object. The slider knows nothing of
 * music or sound: it gets a function to read the volume and one to write it, so one builder serves
 * both. Object names are made by adding suffixes to the switch's name, which keeps the two sets
 * apart under one parent.
 */
#include "screens/audio_buttons.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "art/icon_art.hpp"
#include "career/music_button_behaviour.hpp"
#include "career/music_player.hpp"
#include "career/sound_canvas_button.hpp"
#include "career/volume_slider.hpp"
#include "career/volumes.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/art.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout.hpp"
#include "screens/screen_parts.hpp"
#include "screens/theme.hpp"

namespace screens {

using platform::engine::Object;
using platform::ui::Rect;
namespace layout = platform::ui::layout;

namespace {

// Height kept free under each side-by-side picture; `add_switch` takes it off before sizing the
// square.
constexpr float caption_height = 48.0f;

// A switch's picture button in `square`, showing its behaviour's pictures.
template <typename Switch>
Switch& add_switch_picture(Object& parent, const std::string& name, const Rect& square, const char* on, const char* off) {
    // `Switch` can be any behaviour with `buttonNormal`, `buttonPushed` and `OnClickEvent`. The
    // picture starts with the `on` sprite, and the behaviour gets both names so that it can change
    // between them.
    auto& picture = add_panel(parent, name, square, theme::untinted);
    picture.sprite = on;
    auto& behaviour = picture.object().add<Switch>();
    behaviour.buttonNormal = on;
    behaviour.buttonPushed = off;
    picture.object().add<platform::ui::Button>().bind([&behaviour] { behaviour.OnClickEvent(); });
    return behaviour;
}

// One switch: its picture button with its caption underneath.
template <typename Switch>
Switch& add_switch(Object& parent, const std::string& name, const Rect& half, const char* caption, const char* on,
                   const char* off) {
    // The smaller of the two limits keeps the picture square. A half of 200 by 200 gives min(152,
    // 200) = 152; one of 120 by 200 gives 120, and the caption moves up to stay right under the
    // picture.
    const float side = std::min(half.height - caption_height, half.width);
    const std::vector<Rect> parts = layout::column(half, std::array{layout::px(side), layout::px(caption_height)});
    auto& behaviour = add_switch_picture<Switch>(parent, name, layout::align(parts[0], side, side), on, off);
    add_label(parent, name + "_Texto", parts[1],
              {.font_size = 26.0f, .color = theme::text, .bold = true}, caption);
    return behaviour;
}

// A volume slider: − , the track with its fill, +, and the percentage, in `rect`.
void add_slider(Object& parent, const std::string& name, const Rect& rect, std::function<float()> read, std::function<void(float)> write) {
    constexpr float step_side = 54.0f;
    constexpr float percent_width = 92.0f;
    constexpr float track_height = 30.0f;
    const TextStyle sign{.font_size = 34.0f, .color = theme::text, .bold = true};
    // The percentage's 92 px come off the right first, then the two buttons and two gaps of 10. In
    // a `rect` 400 wide, 308 remain and the track gets 308 - 108 - 20 = 180.
    const std::vector<Rect> cells = layout::row(layout::pad(rect, {0.0f, 0.0f, percent_width, 0.0f}),
                                                std::array{layout::px(step_side), layout::fill(), layout::px(step_side)}, 10.0f);
    const Rect track_rect = layout::align(cells[1], cells[1].width, track_height);
    auto& track = add_panel(parent, name, track_rect, theme::panel, track_height / 2.0f);
    auto& slider = track.object().add<VolumeSlider>();
    slider.track = &track.object().add<platform::ui::Button>();
    // The whole track is a button, but its hovered look is made the same as its normal one, so it
    // does not change colour under the pointer.
    slider.track->looks.hovered = slider.track->looks.normal;
    auto& fill = add_panel(track.object(), name + "_Nível", layout::inside(track_rect), theme::gold, track_height / 2.0f);
    // The fill lies over the track; taking it out of the pointer's reach lets a press on the
    // filled part land on the track's button.
    fill.raycast_target = false;
    slider.fill = &fill;
    slider.read = std::move(read);
    slider.write = std::move(write);
    // The sign buttons pass only a direction, -1 or 1; how far one step goes is up to
    // `VolumeSlider`.
    add_button(parent, name + "_Menos", layout::align(cells[0], step_side, step_side), theme::control, "−", sign)
        .bind([&slider] { slider.step(-1); });
    add_button(parent, name + "_Mais", layout::align(cells[2], step_side, step_side), theme::control, "+", sign)
        .bind([&slider] { slider.step(1); });
    slider.percent = &add_label(parent, name + "_Percentagem", layout::align(rect, percent_width, rect.height, layout::Align::end),
                                {.font_size = 28.0f, .color = theme::text, .align = platform::ui::HorizontalAlign::right, .bold = true});
}

// One row: the switch's picture as tall as the row, its caption, and its volume's slider under it.
template <typename Switch>
Switch& add_row(Object& parent, const std::string& name, const Rect& row, const char* caption, const char* on, const char* off,
                std::function<float()> read, std::function<void(float)> write) {
    // The picture is as wide as the row is tall. A row 100 high gives a 100 px square, a 16 px
    // gap, and beside it 36 px of caption over 64 px of slider. The slider's buttons are 54 high,
    // so a row under 90 is too low for them.
    const std::vector<Rect> sides = layout::row(row, std::array{layout::px(row.height), layout::fill()}, 16.0f);
    const std::vector<Rect> lines = layout::column(sides[1], std::array{layout::px(36.0f), layout::fill()});
    auto& behaviour = add_switch_picture<Switch>(parent, name, sides[0], on, off);
    add_label(parent, name + "_Texto", lines[0],
              {.font_size = 26.0f, .color = theme::text, .align = platform::ui::HorizontalAlign::left, .bold = true}, caption);
    add_slider(parent, name + "_Volume", lines[1], std::move(read),
               std::move(write));
    return behaviour;
}

// The switches' pictures, and the music player so that the music follows them on this screen.
platform::engine::Engine& prepared(Object& parent) {
    // Has to run before the switches are added, since they refer to their pictures by name.
    auto& engine = parent.engine();
    art::register_icon_art(engine.service<platform::render::Art>());
    career::music_player(engine);
    return engine;
}

}  // namespace

// Two equal halves with no gap: each picture is centred in its half, which sets them apart when
// the halves are wider than the squares.
AudioButtons add_audio_buttons(Object& parent, const Rect& rect) {
    prepared(parent);
    const std::vector<Rect> half = layout::row(rect, layout::repeat(2, layout::fill()));
    auto& music = add_switch<MusicButtonBehaviour>(parent, "MusicButton", half[0], "Music",
                                                   "music_on", "music_off");
    auto& sound = add_switch<SoundCanvasButton>(parent, "SoundButton", half[1], "Sound",
                                                "sound_on", "sound_off");
    return {music, sound};
}

// With the 10 px gap, a `rect` 210 high gives two rows of 100. The volume functions hold the
// engine by reference and ask for the value when called, so no copy of the volume is kept here.
AudioButtons add_audio_rows(Object& parent, const Rect& rect) {
    auto& engine = prepared(parent);
    const std::vector<Rect> rows = layout::column(rect, layout::repeat(2, layout::fill()), 10.0f);
    auto& music = add_row<MusicButtonBehaviour>(
        parent, "MusicButton", rows[0], "Music", "music_on", "music_off",
        [&engine] { return career::music_volume(engine); }, [&engine](float v) { career::set_music_volume(engine, v); });
    auto& sound = add_row<SoundCanvasButton>(
        parent, "SoundButton", rows[1], "Sound", "sound_on", "sound_off",
        [&engine] { return career::sound_volume(engine); }, [&engine](float v) { career::set_sound_volume(engine, v); });
    return {music, sound};
}

}  // namespace screens
