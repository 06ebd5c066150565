#include "league/ordenar_tabela.hpp"

#include <algorithm>

#include "league/label_text.hpp"
#include "league/league_store.hpp"
#include "league/next_match.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/object.hpp"
#include "platform/store/store.hpp"
#include "state/keys.hpp"
#include "state/saturating.hpp"
#include "state/team_names.hpp"

using league::set_text;
namespace keys = state::keys;

platform::store::Store& OrdenarTabela::store() const { return engine().store(); }

void OrdenarTabela::on_start() {
    auto& saved = store();
    if (saved.get_int(keys::season) == 0) saved.set_int(keys::season, 1);
    set_text(Season_x, "Season " + std::to_string(saved.get_int(keys::season)));
    const bool continuing = saved.get_int(keys::continuar_jogo) == 1;
    set_text(Team, saved.get_string(keys::equipa_selecionada_nome));
    Obter_dados_salvos();
    if (continuing) {
        continue_entry();
    } else {
        normal_entry();
    }
    show_season_end();
}

void OrdenarTabela::continue_entry() {
    auto& saved = store();
    // A match that ended without reaching the table (the game closed at its end panel) is
    // booked now, on the way back, so that no match played is lost.
    if (match_awaits_booking()) RondasTotal();
    Ordenar();
    // The view shows the round the play button names (the last one once the season is over),
    // whatever the cursor says: every way back to the table leads to the match to come.
    const league::NextMatch next = league::next_match(saved);
    const int round = next.season_over() ? state::round_count : next.round;
    show_round(round);
    saved.set_int(keys::jornada_2, round + 1);
    contar = saved.get_int(keys::contar);
    if (contar < 2) ++contar;
    saved.set_int(keys::contar, contar);
    saved.set_int(keys::continuar_jogo, 0);
}

void OrdenarTabela::normal_entry() {
    auto& saved = store();
    RondasTotal();
    saldo = state::saturating_add(saved.get_int(keys::coins), 2);
    saved.set_int(keys::coins, saldo);
    Ordenar();
    contar = 1;
    saved.set_int(keys::contar, 1);
}

void OrdenarTabela::show_season_end() {
    // Once round 13 is played the season can only end: every entry offers that, not another match.
    if (round_status(state::round_count) != 2) return;
    if (Botão1) Botão1->set_active(false);
    if (Botão2) Botão2->set_active(true);
}

int OrdenarTabela::round_status(int round) const {
    // 1 (fixtures shown, match awaited) exists for round 1 only; any other value a damaged save
    // holds reads as not played, so the season goes on from there.
    const int status = league::round_status(store(), round);
    const bool known = status == 0 || status == 2 || (status == 1 && round == 1);
    return known ? status : 0;
}

void OrdenarTabela::Obter_dados_salvos() { standings = league::load_standings(store(), state::team_names(store(), Equipas)); }

void OrdenarTabela::Ordenar() {
    order = league::table_order(standings);
    for (std::size_t row = 0; row < order.size(); ++row) {
        const league::TeamRecord& team = standings[static_cast<std::size_t>(order[row])];
        set_text(EquipasText[row], team.name);
        set_text(Pontostext[row], std::to_string(team.points));
        set_text(VitóriasText[row], std::to_string(team.won));
        set_text(DerrotasText[row], std::to_string(team.lost));
        set_text(EmpatesText[row], std::to_string(team.drawn));
        set_text(NºJogosText[row], std::to_string(team.played));
    }
    store().set_string(keys::campeao, name_of(order[0]));
}
