/*
 * Replays round results into points, points into table places, and two successive tables into the
 * places each team gained. Everything is computed from the rounds passed in, so the stored point
 * totals play no part.
 */
#include "league/movement.hpp"

namespace league {

PerTeam points_after(const std::vector<RoundGoals>& rounds, int round_count) {
    PerTeam points{};
    for (int round = 1; round <= round_count; ++round) {
        for (int team = 0; team < state::team_count; ++team) {
            const Outcome o = outcome(rounds, round, team);
            points[team] += o == Outcome::win ? 3 : o == Outcome::draw ? 1 : 0;
        }
    }
    return points;
}

PerTeam positions_after(const std::vector<RoundGoals>& rounds, int round_count) {
    const PerTeam order = table_order(points_after(rounds, round_count));
    PerTeam positions{};
    // Inverts the order, from team by place to place by team: if order[0] is 5, positions[5]
    // becomes 0.
    for (int place = 0; place < state::team_count; ++place) positions[order[place]] = place;
    return positions;
}

PerTeam movement(const std::vector<RoundGoals>& rounds, int round) {
    if (round < first_round_that_moves) return {};
    const PerTeam before = positions_after(rounds, round - 1);
    const PerTeam after = positions_after(rounds, round);
    PerTeam moved{};
    // Place 0 is the top, so a climb from 4 to 2 gives 4 - 2 = 2, a positive move.
    for (int team = 0; team < state::team_count; ++team) moved[team] = before[team] - after[team];
    return moved;
}

}  // namespace league
