#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/build_settings.hpp"
#include "platform/engine/object.hpp"
#include "platform/http/http.hpp"
#include "platform/http/scripted_client.hpp"
#include "platform/engine/screen.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/layout_rect.hpp"
#include "screens/screens.hpp"
#include "state/keys.hpp"
#include "state/team_names.hpp"
#include "support/harness.hpp"

namespace test_support {

/// The game's screens on the harness, for the menu, the new-game screen and the editor of team
/// names: open one, act as the player, and look at the screen and the store.
class CareerScreens {
public:
    /// The connectivity check of the menu finds the network up.
    CareerScreens() {
        screens::register_all(h.engine);
        auto network = std::make_unique<platform::http::ScriptedClient>();
        network->answer(std::string(build_settings::connection_test_address), "<html></html>");
        platform::http::Http::of(h.engine).use_client(std::move(network));
    }

    Harness h;
    platform::store::Store& store = h.store;

    /// Loads the screen and runs its first frame, so its behaviours have started.
    void open(std::string_view name) {
        h.load(name);
        h.frames(1);
    }
    std::string screen() const { return h.engine.screen() ? h.engine.screen()->name() : std::string{}; }
    /// Taps a control and runs one more frame, so a screen it loaded has started.
    void press(std::string_view name) {
        h.tap(name);
        h.frames(1);
    }
    bool shown(std::string_view name) const { return h.find(name) != nullptr; }

    /// A career in its fourth season, with a few figures in the league and some things of the
    /// player's own that no new career touches.
    void career_under_way(int team = 5) {
        store.set_int(state::keys::equipa_selecionada_index, team);
        store.set_string(state::keys::equipa_selecionada_nome, std::string(state::default_team_names[team]));
        store.set_int(state::keys::season, 4);
        store.set_int(state::keys::composed(state::keys::pontos, 3), 9);
        store.set_int(state::keys::composed(state::keys::ronda, 1), 2);
        store.set_int(state::keys::composed(state::keys::ronda, 2), 2);
        store.set_int(state::keys::jornada_2, 3);
        store.set_int(state::keys::coins, 50);
        store.set_int(state::keys::composed(state::keys::cadeado, 2), 1);
        store.set_int(state::keys::selected_id, 2);
    }
    /// The league of `career_under_way` is still there.
    void expect_league_kept() const {
        EXPECT_EQ(store.get_int(state::keys::composed(state::keys::pontos, 3)), 9);
        EXPECT_EQ(store.get_int(state::keys::composed(state::keys::ronda, 2)), 2);
        EXPECT_EQ(store.get_int(state::keys::jornada_2), 3);
    }
    /// The league is cleared, and what belongs to the player is not.
    void expect_league_reset() const {
        EXPECT_EQ(store.get_int(state::keys::composed(state::keys::pontos, 3)), 0);
        EXPECT_EQ(store.get_int(state::keys::composed(state::keys::ronda, 1)), 0);
        EXPECT_EQ(store.get_int(state::keys::composed(state::keys::ronda, 2)), 0);
        EXPECT_EQ(store.get_int(state::keys::jornada_2), 0);
        EXPECT_EQ(store.get_int(state::keys::coins), 50);
        EXPECT_EQ(store.get_int(state::keys::composed(state::keys::cadeado, 2)), 1);
        EXPECT_EQ(store.get_int(state::keys::selected_id), 2);
    }

    void name_teams(const state::TeamNames& names) {
        for (int i = 0; i < state::team_count; ++i) store.set_string(state::keys::composed(state::keys::equipa, i), names[i]);
    }
    static state::TeamNames defaults() {
        state::TeamNames names;
        for (int i = 0; i < state::team_count; ++i) names[i] = state::default_team_names[i];
        return names;
    }

    /// The new-game screen's list.
    platform::ui::Dropdown& list() const { return *h.find("Dropdown")->get<platform::ui::Dropdown>(); }
    /// Opens the list and picks row `row` with the pointer, as the player does.
    void pick_team(int row) {
        h.tap("Dropdown");
        ASSERT_TRUE(list().expanded());
        const auto caption = platform::ui::canvas_rect(*h.find("Dropdown"));
        h.pointer(list().item_rect(caption, row).center().x, list().item_rect(caption, row).center().y);
        h.input().queue_button(true);
        h.frames(1);
        h.input().queue_button(false);
        h.frames(1);
        ASSERT_FALSE(list().expanded());
    }
};

}  // namespace test_support
