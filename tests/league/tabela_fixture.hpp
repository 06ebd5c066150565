#pragma once

#include <gtest/gtest.h>

#include <string>

#include "league/fimde_epoca.hpp"
#include "league/ordenar_tabela.hpp"
#include "platform/engine/object.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/button.hpp"
#include "screens/screens.hpp"
#include "state/keys.hpp"
#include "state/team_names.hpp"
#include "support/harness.hpp"

namespace test_support {

/// The real "Tabela" screen on the harness, entered the way the game enters it.
class TabelaDriver {
public:
    TabelaDriver() { screens::register_all(h.engine); }

    Harness h;
    platform::store::Store& store = h.store;

    /// A normal entry: the screen loads and its controller runs before the first frame.
    void enter() {
        h.load("Tabela");
        h.frames(1);
    }
    /// A normal entry after a match has ended: the hand-off's score awaits booking.
    void enter_after_match() {
        store.set_int(state::keys::jogo_por_registar, 1);
        enter();
    }
    /// The first sight of round 1, then a match and its entry for each round up to `rounds`.
    void play_rounds(int rounds) {
        enter();
        for (int round = 1; round <= rounds; ++round) enter_after_match();
    }
    /// An entry from the menu's Continue.
    void continue_entry() {
        store.set_int(state::keys::continuar_jogo, 1);
        enter();
    }
    /// Presses a control of the screen (a refused press fails the test) and runs a frame.
    void press(std::string_view name) {
        auto* object = h.find(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(object->get<platform::ui::Button>()->press()) << name;
        h.frames(1);
    }

    OrdenarTabela& table() { return *h.engine.find_any("Liga")->get<OrdenarTabela>(); }
    FimdeEpoca& season_end() { return *h.engine.find_any("FimdeEpoca")->get<FimdeEpoca>(); }
    bool active(std::string_view name) const {
        const auto* object = h.engine.find_any(name);
        return object && object->active();
    }
    std::string row_text(const char* column, int row) { return h.text(column + std::to_string(row)); }
    static std::string name_of(int team) { return std::string(state::default_team_names[team]); }
    int get(std::string_view key) const { return store.get_int(key); }
    int get(std::string_view prefix, int index) const { return store.get_int(state::keys::composed(prefix, index)); }

    /// The player's team and the score its matches hand over (each entry after a match books it).
    void choose_team(int team, int saves = 0, int conceded = 0) {
        store.set_int(state::keys::equipa_selecionada_index, team);
        store.set_string(state::keys::equipa_selecionada_nome, name_of(team));
        store.set_int(state::keys::defesas_team, saves);
        store.set_int(state::keys::golos_sofridos_team, conceded);
    }
    /// A match that has ended and awaits booking, as the match hands it over.
    void last_match(int saves, int conceded) {
        store.set_int(state::keys::defesas_team, saves);
        store.set_int(state::keys::golos_sofridos_team, conceded);
        store.set_int(state::keys::jogo_por_registar, 1);
    }
};

}  // namespace test_support
