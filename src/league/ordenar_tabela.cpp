#include "league/ordenar_tabela.hpp"

#include <algorithm>
#include <utility>

#include "league/label_text.hpp"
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
    load_team_names();
    Obter_dados_salvos();
    if (continuing) {
        continue_entry();
    } else {
        normal_entry();
    }
    show_season_end();
}

void OrdenarTabela::load_team_names() {
    EquipasEstático = state::team_names(store(), Equipas);
    Equipas = EquipasEstático;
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
    const int status = store().get_int(keys::composed(keys::ronda, round));
    const bool known = status == 0 || status == 2 || (status == 1 && round == 1);
    return known ? status : 0;
}

void OrdenarTabela::Obter_dados_salvos() {
    const auto& saved = store();
    for (int i = 0; i < state::team_count; ++i) {
        pontos[i] = saved.get_int(keys::composed(keys::pontos, i));
        Vitórias[i] = saved.get_int(keys::composed(keys::vitoria, i));
        Derrotas[i] = saved.get_int(keys::composed(keys::derrota, i));
        Empates[i] = saved.get_int(keys::composed(keys::empate, i));
        NºJogos[i] = saved.get_int(keys::composed(keys::nr_jogos, i));
    }
}

void OrdenarTabela::Ordenar() {
    // An exchange sort that only swaps neighbours when the lower one has strictly more points:
    // teams level on points keep their loaded order, which is team-index order.
    const std::size_t count = pontos.size();
    for (std::size_t pass = 0; pass < count; ++pass) {
        for (std::size_t j = 0; j + 1 < count; ++j) {
            if (pontos[j] < pontos[j + 1]) {
                std::swap(pontos[j], pontos[j + 1]);
                std::swap(Equipas[j], Equipas[j + 1]);
                std::swap(Vitórias[j], Vitórias[j + 1]);
                std::swap(Derrotas[j], Derrotas[j + 1]);
                std::swap(Empates[j], Empates[j + 1]);
                std::swap(NºJogos[j], NºJogos[j + 1]);
            }
        }
    }
    for (std::size_t r = 0; r < count; ++r) {
        set_text(EquipasText[r], Equipas[r]);
        set_text(Pontostext[r], std::to_string(pontos[r]));
        set_text(VitóriasText[r], std::to_string(Vitórias[r]));
        set_text(DerrotasText[r], std::to_string(Derrotas[r]));
        set_text(EmpatesText[r], std::to_string(Empates[r]));
        set_text(NºJogosText[r], std::to_string(NºJogos[r]));
    }
    store().set_string(keys::campeao, Equipas[0]);
}
