#include "screens/field_screen.hpp"

#include "art/match_art.hpp"
#include "match/mission_one.hpp"
#include "match/pause_on_focus_loss.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/screen.hpp"
#include "screens/field_screen_parts.hpp"

namespace screens {

void build_field(platform::engine::Screen& screen) {
    art::register_match_art(screen.engine().service<platform::render::Art>());
    auto& match_object = screen.add("MissionOne");
    match_object.placement.position = {0.0f, field::spawn_y, 0.0f};
    auto& match = match_object.add<netstop::MissionOne>();
    match_object.add<netstop::PauseOnFocusLoss>();
    field::build_world(screen, match);
    field::build_hud(screen.add("HUD"), match);
}

}  // namespace screens
