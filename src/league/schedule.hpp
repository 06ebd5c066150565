#pragma once

#include "state/league_reset.hpp"

// The fixed single round robin of the league: thirteen rounds of seven ordered pairs of team
// indexes. Team 0 stays put and teams 1 to 13 turn one place per round (the circle method).
// Playing a round, showing its fixtures and showing its stored results all read it from here.
namespace league {

inline constexpr int fixtures_per_round = state::team_count / 2;

/// One fixture: the team shown first (row 2k) and the team shown second (row 2k + 1).
struct Fixture {
    int first = 0;
    int second = 0;
    friend constexpr bool operator==(const Fixture&, const Fixture&) = default;
};

/// Fixture k (0 to 6) of round r (1 to 13).
constexpr Fixture fixture(int round, int k) {
    constexpr int ring = state::team_count - 1;
    auto ring_team = [](int offset) { return ((offset % ring) + ring) % ring + 1; };
    return {k == 0 ? 0 : ring_team(k - round), ring_team(-k - round)};
}

/// The team index shown in display row 0 to 13 of round r.
constexpr int team_in_row(int round, int row) {
    const Fixture f = fixture(round, row / 2);
    return row % 2 == 0 ? f.first : f.second;
}

/// The team's opponent in round r; the team itself when it is not one of the fourteen.
constexpr int opponent(int round, int team) {
    for (int k = 0; k < fixtures_per_round; ++k) {
        const Fixture f = fixture(round, k);
        if (f.first == team) return f.second;
        if (f.second == team) return f.first;
    }
    return team;
}

}  // namespace league
