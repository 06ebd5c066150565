/*
 * Translates between the league's records, statuses and goals and the integers and texts of the
 * saved-state store. `load_standings` and `store_record` handle running totals per team, while
 * `store_result` and `played_rounds` write and read back goals round by round, from which table
 * movement can be worked out again. `store_result` leaves the round's status alone, so
 * `played_rounds` sees the new goals once the caller has set that status to 2.
 */
#include "league/league_store.hpp"

#include <charconv>

#include "platform/store/store.hpp"
#include "state/keys.hpp"

namespace league {
namespace {

namespace keys = state::keys;

// The whole text has to be a number: "12" gives 12, while "12a", an empty text or a value too
// large for int gives 0.
int goals_of(const std::string& text) {
    int goals = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), goals);
    return error == std::errc{} && end == text.data() + text.size() ? goals : 0;
}

}  // namespace

Standings load_standings(const platform::store::Store& store, const state::TeamNames& names) {
    Standings standings;
    for (int team = 0; team < state::team_count; ++team) {
        TeamRecord& record = standings[team];
        record.name = names[team];
        record.points = store.get_int(keys::composed(keys::pontos, team));
        record.won = store.get_int(keys::composed(keys::vitoria, team));
        record.lost = store.get_int(keys::composed(keys::derrota, team));
        record.drawn = store.get_int(keys::composed(keys::empate, team));
        record.played = store.get_int(keys::composed(keys::nr_jogos, team));
    }
    return standings;
}

void store_record(platform::store::Store& store, int team, const TeamRecord& record) {
    store.set_int(keys::composed(keys::nr_jogos, team), record.played);
    store.set_int(keys::composed(keys::pontos, team), record.points);
    store.set_int(keys::composed(keys::vitoria, team), record.won);
    store.set_int(keys::composed(keys::empate, team), record.drawn);
    store.set_int(keys::composed(keys::derrota, team), record.lost);
}

int round_status(const platform::store::Store& store, int round) { return store.get_int(keys::composed(keys::ronda, round)); }

bool season_finished(const platform::store::Store& store) { return round_status(store, state::round_count) == 2; }

std::string shown_result(const platform::store::Store& store, int round, int team) {
    return store.get_string(keys::round_result(round, team));
}

// Goals are stored twice: the key with the team alone is overwritten by the next round booked,
// while the key with round and team keeps the history that `shown_result` reads.
void store_result(platform::store::Store& store, int round, const Fixture& fixture, const Score& score) {
    store.set_int(keys::composed(keys::resultado, fixture.first), score.first);
    store.set_int(keys::composed(keys::resultado, fixture.second), score.second);
    store.set_string(keys::round_result(round, fixture.first), std::to_string(score.first));
    store.set_string(keys::round_result(round, fixture.second), std::to_string(score.second));
}

std::vector<RoundGoals> played_rounds(const platform::store::Store& store) {
    std::vector<RoundGoals> rounds;
    for (int round = 1; round <= state::round_count; ++round) {
        // Stopping at the first gap keeps round r at index r - 1: with rounds 1, 2 and 4 at status
        // 2, the list holds two entries and round 4 is left out.
        if (round_status(store, round) != 2) break;
        RoundGoals& goals = rounds.emplace_back();
        for (int team = 0; team < state::team_count; ++team) goals[team] = goals_of(shown_result(store, round, team));
    }
    return rounds;
}

}  // namespace league
