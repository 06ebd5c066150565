/*
 * Steps the table screen's matchday view between rounds and fills its caption, fixture rows and
 * result rows. Both steps take their place from the stored cursor, draw the neighbouring round
 * through `show_round` and then move the cursor by one.
 */
#include "league/label_text.hpp"
#include "league/league_store.hpp"
#include "league/ordenar_tabela.hpp"
#include "league/schedule.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/store.hpp"
#include "state/keys.hpp"

using league::set_text;
namespace keys = state::keys;

// The cursor under "Jornada_2" is the round on display plus 1.

void OrdenarTabela::Jornada_Next() {
    const int cursor = store().get_int(keys::jornada_2);
    // On round 3 the cursor is 4, so round 4 is drawn and 5 stored; on round 13 it is 14 and the
    // step is refused.
    if (cursor < 2 || cursor > state::round_count) return;
    show_round(cursor);
    store().set_int(keys::jornada_2, cursor + 1);
}

void OrdenarTabela::Jornada_Preview() {
    const int cursor = store().get_int(keys::jornada_2);
    // On round 4 the cursor is 5, so 5 - 2 draws round 3 and 4 is stored. Cursor 2 is round 1,
    // which has nothing before it.
    if (cursor < 3 || cursor > state::round_count + 2) return;
    show_round(cursor - 2);
    store().set_int(keys::jornada_2, cursor - 1);
}

void OrdenarTabela::show_round(int round) {
    if (league::round_status(store(), round) == 2) {
        recall_round(round);
    } else {
        for (auto* result : Resultados) set_text(result, "-");
    }
    set_text(Roundtext, "Round " + std::to_string(round));
    // Fixture names follow team-index order, whatever the table order above.
    for (int row = 0; row < state::team_count; ++row) {
        set_text(Rondas[row], name_of(league::team_in_row(round, row)));
    }
}

void OrdenarTabela::recall_round(int round) {
    const auto& saved = store();
    for (int k = 0; k < league::fixtures_per_round; ++k) {
        const league::Fixture fixture = league::fixture(round, k);
        // These members are shared with booking; after the loop they hold the round's last
        // fixture.
        x0 = fixture.first;
        x1 = fixture.second;
        set_text(Resultados[2 * k], league::shown_result(saved, round, x0));
        set_text(Resultados[2 * k + 1], league::shown_result(saved, round, x1));
    }
}
