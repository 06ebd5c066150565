/*
 * Assembles the match screen from the world, the HUD and, in one of its two entry points, the
 * effects. Both entry points share the same build of the match, so they differ only in the effects
 * laid on top.
 */
#include "screens/field_screen.hpp"

#include "art/match_art.hpp"
#include "league/next_match.hpp"
#include "match/mission_one.hpp"
#include "match/pause_on_focus_loss.hpp"
#include "match/team_strength.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/screen.hpp"
#include "screens/field_screen_parts.hpp"

namespace screens {

namespace {
// Returns the match and hands the HUD's object back through `hud`, which the effects need as a
// parent for their notes. The match component comes first because both the world and the HUD are
// built around it.
netstop::MissionOne& build_match(platform::engine::Screen& screen, platform::engine::Object*& hud, const field::HudLayout& layout) {
    art::register_match_art(screen.engine().service<platform::render::Art>());
    auto& match_object = screen.add("MissionOne");
    match_object.placement.position = {0.0f, field::spawn_y, 0.0f};
    auto& match = match_object.add<netstop::MissionOne>();
    match_object.add<netstop::PauseOnFocusLoss>();
    field::build_world(screen, match);
    // The opponent of the round this match decides sets the pace it starts at.
    match.startPace = netstop::starting_pace(netstop::team_strength(league::next_match(screen.engine().store()).opponent));
    hud = &screen.add("HUD");
    field::build_hud(*hud, match, layout);
    return match;
}
}  // namespace

void build_field(platform::engine::Screen& screen) {
    platform::engine::Object* hud = nullptr;
    const field::HudLayout layout = field::hud_layout(screen.orientation());
    auto& match = build_match(screen, hud, layout);
    // Has to follow build_match: it looks up the end card's layer, which the HUD creates, by name.
    field::build_effects(screen, match, *hud, layout);
}

void build_field_without_effects(platform::engine::Screen& screen) {
    platform::engine::Object* hud = nullptr;
    build_match(screen, hud, field::hud_layout(screen.orientation()));
}

}  // namespace screens
