#include "league/label_text.hpp"
#include "league/ordenar_tabela.hpp"
#include "league/schedule.hpp"
#include "platform/engine/engine.hpp"
#include "platform/log/log.hpp"
#include "platform/store/store.hpp"
#include "state/keys.hpp"
#include "state/saturating.hpp"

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
        if (saved.save()) {
            platform::log::info("Round {} booked: {}", round, player_fixture);
        } else {
            platform::log::warning("Round {} is booked for this session only: {}", round, player_fixture);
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
            player_fixture = Equipas[x0] + " " + std::to_string(Resul_int[x0]) + " - " + std::to_string(Resul_int[x1]) + " " + Equipas[x1];
        } else {
            Resul_int[x0] = random.range(5, 26);
            Resul_int[x1] = random.range(5, 26);
        }
        const std::string first_goals = std::to_string(Resul_int[x0]);
        const std::string second_goals = std::to_string(Resul_int[x1]);
        set_text(Rondas[R0], Equipas[x0]);
        set_text(Rondas[R1], Equipas[x1]);
        set_text(Resultados[R0], first_goals);
        set_text(Resultados[R1], second_goals);
        Estatistica();
        saved.set_string(keys::round_result(round, x0), first_goals);
        saved.set_string(keys::round_result(round, x1), second_goals);
    }
    return player_fixture;
}

void OrdenarTabela::Estatistica() {
    auto& saved = store();
    const int a = x0;
    const int b = x1;
    const int ga = Resul_int[a];
    const int gb = Resul_int[b];
    auto write = [&saved](std::string_view prefix, int team, int value) { saved.set_int(keys::composed(prefix, team), value); };
    // Counts loaded from an edited save may already stand at the int limit: they stay there.
    auto add = [](int& count, int amount) { return count = state::saturating_add(count, amount); };

    write(keys::resultado, a, ga);
    write(keys::resultado, b, gb);
    write(keys::nr_jogos, a, add(NºJogos[a], 1));
    write(keys::nr_jogos, b, add(NºJogos[b], 1));
    if (ga > gb) {
        write(keys::pontos, a, add(pontos[a], 3));
        write(keys::vitoria, a, add(Vitórias[a], 1));
        write(keys::derrota, b, add(Derrotas[b], 1));
    } else if (ga < gb) {
        write(keys::pontos, b, add(pontos[b], 3));
        write(keys::vitoria, b, add(Vitórias[b], 1));
        write(keys::derrota, a, add(Derrotas[a], 1));
    } else {
        write(keys::pontos, a, add(pontos[a], 1));
        write(keys::pontos, b, add(pontos[b], 1));
        write(keys::empate, a, add(Empates[a], 1));
        write(keys::empate, b, add(Empates[b], 1));
    }
}
