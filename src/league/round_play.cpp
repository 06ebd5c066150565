#include "league/label_text.hpp"
#include "league/league_store.hpp"
#include "league/ordenar_tabela.hpp"
#include "league/schedule.hpp"
#include "platform/engine/engine.hpp"
#include "platform/log/log.hpp"
#include "platform/store/store.hpp"
#include "state/keys.hpp"

using league::set_text;
namespace keys = state::keys;

void OrdenarTabela::RondasTotal() {
    // Only the highest round played counts; the round called checks its own status. Once round 12
    // is played every entry calls round 13; the entry then offers the season end.
    for (int played = state::round_count - 1; played >= 1; --played) {
        if (round_status(played) == 2) {
            play_round(played + 1);
            return;
        }
    }
    Ronda_1();
}

bool OrdenarTabela::match_awaits_booking() const { return store().get_int(keys::jogo_por_registar) == 1; }

void OrdenarTabela::play_round(int round) {
    auto& saved = store();
    const std::string status_key = keys::composed(keys::ronda, round);
    const int status = round_status(round);
    // A round is booked from a match that has ended since the last booking, and from nothing
    // else: the lowest round not played, which is the one the play button named. An entry with
    // no such match books nothing and shows that round to come, as a continue entry does.
    if (status != 2 && match_awaits_booking()) {
        set_text(Roundtext, "Round " + std::to_string(round));
        const std::string player_fixture = book_fixtures(round);
        saved.set_int(status_key, 2);
        saved.set_int(keys::jogo_por_registar, 0);
        saved.set_int(keys::jornada_2, round + 1);
        platform::log::debug("Ronda_{0} = {1}", round, saved.get_int(status_key));
        // The player's score, when the player's team is one of the fourteen.
        const std::string score = player_fixture.empty() ? std::string() : ": " + player_fixture;
        if (saved.save()) {
            platform::log::info("Round {} booked{}", round, score);
        } else {
            platform::log::warning("Round {} is booked for this session only{}", round, score);
        }
        return;
    }
    if (round == 1 && status == 0) {
        // The first sight of a season: round 1's fixtures, awaiting its match; not saved yet.
        show_round(1);
        saved.set_int(keys::jornada_2, 2);
        saved.set_int(status_key, 1);
        return;
    }
    show_round(round);
    saved.set_int(keys::jornada_2, round + 1);
    saved.save();
}

std::string OrdenarTabela::book_fixtures(int round) {
    auto& saved = store();
    auto& random = engine().random();
    std::string player_fixture;
    for (int k = 0; k < league::fixtures_per_round; ++k) {
        const league::Fixture fixture = league::fixture(round, k);
        R0 = 2 * k;
        R1 = 2 * k + 1;
        x0 = fixture.first;
        x1 = fixture.second;
        // The player's fixture takes the score of the last match; the others are drawn.
        const int player = saved.get_int(keys::equipa_selecionada_index);
        if (player == x0 || player == x1) {
            const int saves = saved.get_int(keys::defesas_team);
            const int conceded = saved.get_int(keys::golos_sofridos_team);
            Resul_int[x0] = player == x0 ? saves : conceded;
            Resul_int[x1] = player == x0 ? conceded : saves;
            player_fixture = name_of(x0) + " " + std::to_string(Resul_int[x0]) + " - " + std::to_string(Resul_int[x1]) + " " + name_of(x1);
        } else {
            Resul_int[x0] = random.range(5, 26);
            Resul_int[x1] = random.range(5, 26);
        }
        set_text(Rondas[R0], name_of(x0));
        set_text(Rondas[R1], name_of(x1));
        set_text(Resultados[R0], std::to_string(Resul_int[x0]));
        set_text(Resultados[R1], std::to_string(Resul_int[x1]));
        Estatistica();
        league::store_result(saved, round, fixture, {Resul_int[x0], Resul_int[x1]});
    }
    return player_fixture;
}

void OrdenarTabela::Estatistica() {
    const league::Fixture fixture{x0, x1};
    league::book(standings, fixture, {Resul_int[x0], Resul_int[x1]});
    league::store_record(store(), x0, standings[static_cast<std::size_t>(x0)]);
    league::store_record(store(), x1, standings[static_cast<std::size_t>(x1)]);
}
