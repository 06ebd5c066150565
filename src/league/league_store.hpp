#pragma once

#include <string>
#include <vector>

#include "league/form.hpp"
#include "league/standings.hpp"
#include "state/team_names.hpp"

namespace platform::store {
class Store;
}

// The one place where the league's model meets the saved-state keys: each team's record under
// "nºjogos_", "vitoria_", "empate_", "derrota_" and "pontos_" + team index, each round's status
// under "Ronda_" + round, and a booked fixture's goals under "resultado_J" + round + "_" + team
// (the text its result row shows) and "resultado_" + team (the team's latest goals).
namespace league {

/// The stored records of the fourteen teams, named as given.
Standings load_standings(const platform::store::Store& store, const state::TeamNames& names);
/// Writes a team's record.
void store_record(platform::store::Store& store, int team, const TeamRecord& record);

/// The status under "Ronda_" + round as stored: 0 not played, 1 round 1's fixtures shown, 2 played.
int round_status(const platform::store::Store& store, int round);
/// True once round 13 has been played.
bool season_finished(const platform::store::Store& store);

/// The text a team's result row showed when the round was booked.
std::string shown_result(const platform::store::Store& store, int round, int team);
/// Writes a booked fixture's goals.
void store_result(platform::store::Store& store, int round, const Fixture& fixture, const Score& score);
/// The stored results of the rounds played this season, round 1 first: every round from 1 on
/// whose status reads 2, up to the first that does not (rounds are played in order). A result
/// that is missing or not a number counts 0 goals.
std::vector<RoundGoals> played_rounds(const platform::store::Store& store);

}  // namespace league
