/*
 * Ties each screen's name to the function that builds it, and picks the name the game starts with.
 */
#include "screens/screens.hpp"

#include "platform/engine/engine.hpp"
#include "screens/edit_teams_screen.hpp"
#include "screens/field_screen.hpp"
#include "screens/loading_screen.hpp"
#include "screens/menu_screen.hpp"
#include "screens/mission_screen.hpp"
#include "screens/new_game_screen.hpp"
#include "screens/promo_screen.hpp"
#include "screens/select_screen.hpp"
#include "screens/settings_screen.hpp"
#include "screens/stats_screen.hpp"
#include "screens/tabela_screen.hpp"

namespace screens {

// The names are the keys that screens are loaded by, so they must match their uses exactly,
// capitals and underscores included: Play on the select screen asks for "field", and the promo
// screen's Back for "menu". Each builder is registered for both orientations and so has to lay
// itself out either way. A new screen goes at the end to keep the earlier indices.
void register_all(platform::engine::Engine& engine) {
    engine.register_screen("menu", build_menu, platform::engine::Layouts::portrait_and_landscape);
    engine.register_screen("NewGame", build_new_game, platform::engine::Layouts::portrait_and_landscape);
    engine.register_screen("Tabela", build_tabela, platform::engine::Layouts::portrait_and_landscape);
    engine.register_screen("Edit_Teams", build_edit_teams, platform::engine::Layouts::portrait_and_landscape);
    engine.register_screen("field", build_field, platform::engine::Layouts::portrait_and_landscape);
    engine.register_screen("settings", build_settings, platform::engine::Layouts::portrait_and_landscape);
    engine.register_screen("stats", build_stats, platform::engine::Layouts::portrait_and_landscape);
    engine.register_screen("select", build_select, platform::engine::Layouts::portrait_and_landscape);
    engine.register_screen("loading", build_loading, platform::engine::Layouts::portrait_and_landscape);
    // Extra screens come after the game's own, so that no build index moves.
    engine.register_screen("promo", build_promo, platform::engine::Layouts::portrait_and_landscape);
    // Developer screens come after the game's own, so that no build index moves.
    engine.register_screen("mission", build_mission, platform::engine::Layouts::portrait_and_landscape);
}

// The screen at index 0 is used only when no "menu" is registered. With no screens at all the
// result is null, which the caller must check for.
const char* first_screen(const platform::engine::Engine& engine) {
    if (engine.has_screen("menu")) return "menu";
    return engine.screen_count() > 0 ? engine.screen_name(0).c_str() : nullptr;
}

}  // namespace screens
