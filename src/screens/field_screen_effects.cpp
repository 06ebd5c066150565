// What the match wears: a shake of the picture at each goal conceded, a burst in the gloves'
// colour at each save and a golden one at each coin caught, a note beside the clock for each
// time it gains or loses, and the end-of-match card sliding in. All of it only watches the
// match; none of it changes what the match counts or when it ends.
#include <array>
#include <cmath>
#include <string>

#include "art/match_art.hpp"
#include "career/settings_manager.hpp"
#include "framework/object_fade.hpp"
#include "framework/particle_sorting_layer.hpp"
#include "framework/screen_shake_behaviour.hpp"
#include "match/mission_one.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/particles.hpp"
#include "platform/ui/layout_rect.hpp"
#include "platform/ui/text_label.hpp"
#include "screens/field_screen_parts.hpp"
#include "screens/screen_parts.hpp"
#include "screens/theme.hpp"

namespace screens::field {
namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Vec3;
using platform::render::ParticleEmitter;
using platform::render::ParticleSettings;

constexpr float note_seconds = 0.9f;  ///< how long a clock note floats
constexpr float note_rise = 30.0f;    ///< canvas pixels it floats up
constexpr Vec3 glove_offset{0.0f, 0.3f, 0.0f};

/// Watches the match's counters and plays the effects that go with each change.
class MatchEffects final : public platform::engine::Behaviour {
public:
    /// A note's place beside the clock on each canvas, standing first.
    using Homes = std::array<platform::engine::Vec2, 2>;

    MatchEffects(netstop::MissionOne& match, game_core::ScreenShakeBehaviour& shake, ParticleEmitter& saves, ParticleEmitter& coins,
                 Object& gain, Homes gain_homes, Object& loss, Homes loss_homes)
        : match_(match), shake_(shake), saves_(saves), coins_(coins), gain_{gain, gain_homes}, loss_{loss, loss_homes} {}

    void on_frame() override {
        if (!match_.player || !match_.goal) return;
        const int saved = match_.player->savedGoals();
        const int caught = match_.player->coins();
        const int conceded = match_.goal->goals();
        if (saved > saved_ || caught > caught_) {
            const Vec3 gloves = match_.player->position() + glove_offset;
            if (saved > saved_) saves_.burst_at(gloves);
            if (caught > caught_) coins_.burst_at(gloves);
        }
        if (conceded > conceded_ && !match_.missionEnd) shake_.OnShake();
        // The clock gains and loses exactly when these two move.
        if (match_.oldCollectedObjects != bonus_mark_) show(gain_);
        if (match_.oldScoredGoals != penalty_mark_) show(loss_);
        saved_ = saved;
        caught_ = caught;
        conceded_ = conceded;
        bonus_mark_ = match_.oldCollectedObjects;
        penalty_mark_ = match_.oldScoredGoals;
    }

private:
    /// A note beside the clock, floated by one routine at a time from its place on the canvas
    /// the screen stands on now (the window may turn while it floats).
    struct Note {
        Object& label;
        Homes homes;
        platform::engine::RoutineRunner::Id running = 0;
    };

    platform::engine::Vec2 home(const Note& note) const {
        return note.homes[screen_standing() ? 0 : 1];
    }
    bool screen_standing() const { return object().screen().orientation() == platform::engine::Orientation::portrait; }

    // A new note starts over from its place, whatever the last one was doing.
    void show(Note& note) {
        stop_routine(note.running);
        note.running = start_routine(float_up(note));
    }

    // Floats the note up over game time (so it waits out a pause), then hides it.
    platform::engine::Routine float_up(Note& note) {
        auto* rect = note.label.get<platform::ui::LayoutRect>();
        note.label.set_active(true);
        for (float t = 0.0f; t < note_seconds; t += engine().time().delta) {
            const platform::engine::Vec2 at = home(note);
            rect->position = {at.x, at.y - note_rise * t / note_seconds};
            co_await platform::engine::next_frame();
        }
        rect->position = home(note);
        note.label.set_active(false);
    }

    netstop::MissionOne& match_;
    game_core::ScreenShakeBehaviour& shake_;
    ParticleEmitter& saves_;
    ParticleEmitter& coins_;
    Note gain_;
    Note loss_;
    int saved_ = 0;
    int caught_ = 0;
    int conceded_ = 0;
    int bonus_mark_ = 0;
    int penalty_mark_ = 0;
};

/// The glove the keeper wears, as the match dresses it.
int worn_glove() {
    const int glove = SettingsManager::selectedID();
    return glove >= 0 && glove < glove_count ? glove : 0;
}

ParticleEmitter& add_burst(Object& parent, std::string name, Color colour, int count) {
    Object& holder = parent.add_child(std::move(name));
    Color faded = colour;
    faded.a = 0.0f;
    auto& emitter = holder.add<ParticleEmitter>(ParticleSettings{.burst_count = count, .start_color = colour, .end_color = faded});
    // Over the keeper and the ball, under nothing.
    auto& layer = holder.add<game_core::particleSortingLayer>();
    layer.layerName = "foreground";
    layer.order = 10;
    return emitter;
}

// A note beside the clock.
Object& add_note(Object& hud, std::string name, const platform::ui::Rect& rect, Color colour, std::string text) {
    auto& label = add_label(hud, std::move(name), rect,
                            {.font_size = 30.0f, .color = colour, .bold = true}, std::move(text));
    label.object().set_active(false);
    return label.object();
}

std::string seconds_text(float seconds) {
    std::string text = std::to_string(static_cast<int>(std::lround(seconds)));
    return text + " s";
}

}  // namespace

void build_effects(platform::engine::Screen& screen, netstop::MissionOne& match, Object& hud, const HudLayout& layout) {
    Object& effects = screen.add("Efeitos");
    auto& shake = effects.add<game_core::ScreenShakeBehaviour>();
    shake.onEnableShake = false;
    shake.shake = 0.3f;
    shake.shakeAmount = 0.18f;
    // The picture shakes, not the aim: the view of the camera, which play does not read.
    if (Object* camera = screen.find("Main Camera")) shake.camTransform = &camera->get<platform::render::Camera>()->view;

    auto& saves = add_burst(effects, "Defesa_Particulas", art::glove_colour(worn_glove()), 14);
    auto& coins = add_burst(effects, "Moeda_Particulas", theme::gold, 10);
    Object& gain = add_note(hud, "Tempo_Ganho", layout.gain_note, Color{0.45f, 0.95f, 0.45f, 1.0f}, "+" + seconds_text(match.seconds));
    Object& loss = add_note(hud, "Tempo_Perdido", layout.loss_note, Color{1.0f, 0.45f, 0.40f, 1.0f}, "\u2212" + seconds_text(match.penaltyTime));
    const HudLayout standing = hud_layout(platform::engine::Orientation::portrait);
    const HudLayout lying = hud_layout(platform::engine::Orientation::landscape);
    const auto homes = [&](platform::ui::Rect HudLayout::*note) {
        return MatchEffects::Homes{platform::engine::Vec2{(standing.*note).x, (standing.*note).y}, platform::engine::Vec2{(lying.*note).x, (lying.*note).y}};
    };
    effects.add<MatchEffects>(match, shake, saves, coins, gain, homes(&HudLayout::gain_note), loss, homes(&HudLayout::loss_note));

    // The end-of-match card rises into place from below the canvas.
    if (Object* rise = screen.find_any("Cartão_Final_Subida")) {
        auto& slide = rise->add<game_core::objectFade>();
        slide.startMarker = {0.0f, platform::ui::canvas_area(screen).height - layout.end_card.y, 0.0f};
        slide.speed = 3200.0f;
        rise->get<platform::ui::LayoutRect>()->position = {slide.startMarker.x, slide.startMarker.y};
    }
}

}  // namespace screens::field
