#pragma once

#include <array>
#include <string>

#include "league/schedule.hpp"
#include "state/league_reset.hpp"

namespace league {

using PerTeam = std::array<int, state::team_count>;

/// One team's line of the standings.
struct TeamRecord {
    std::string name;  ///< as the league names the team
    int played = 0;
    int won = 0;
    int drawn = 0;
    int lost = 0;
    int points = 0;  ///< 3 a win, 1 a draw
};

/// The fourteen records, by team index.
using Standings = std::array<TeamRecord, state::team_count>;

/// The goals of a fixture's first and second team.
struct Score {
    int first = 0;
    int second = 0;
};

/// Books one fixture into both teams' records. Counts already at the int limit stay there.
void book(Standings& standings, const Fixture& fixture, const Score& score);

/// Team indexes in table order: more points higher; teams level on points keep team-index order.
PerTeam table_order(const PerTeam& points);
PerTeam table_order(const Standings& standings);

}  // namespace league
