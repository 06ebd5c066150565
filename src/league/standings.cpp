/*
 * Adds match results to team records and ranks teams by points. Ranking leaves its input unchanged
 * and returns team indexes, so a team's place is its position in that list plus one.
 */
#include "league/standings.hpp"

#include <algorithm>
#include <numeric>

#include "state/saturating.hpp"

namespace league {

void book(Standings& standings, const Fixture& fixture, const Score& score) {
    TeamRecord& first = standings[fixture.first];
    TeamRecord& second = standings[fixture.second];
    auto add = [](int& count, int amount) { count = state::saturating_add(count, amount); };
    add(first.played, 1);
    add(second.played, 1);
    if (score.first == score.second) {
        add(first.drawn, 1);
        add(second.drawn, 1);
        add(first.points, 1);
        add(second.points, 1);
        // Leaves here so that a level score never reaches the choice of winner and loser below.
        return;
    }
    TeamRecord& winner = score.first > score.second ? first : second;
    TeamRecord& loser = score.first > score.second ? second : first;
    add(winner.won, 1);
    add(winner.points, 3);
    add(loser.lost, 1);
}

PerTeam table_order(const PerTeam& points) {
    PerTeam order{};
    std::iota(order.begin(), order.end(), 0);
    // The list starts in index order and a stable sort keeps it among equals: points 4, 7, 7 for
    // teams 0, 1, 2 give the order 1, 2, 0.
    std::stable_sort(order.begin(), order.end(), [&points](int a, int b) { return points[a] > points[b]; });
    return order;
}

PerTeam table_order(const Standings& standings) {
    PerTeam points{};
    for (int team = 0; team < state::team_count; ++team) points[team] = standings[team].points;
    return table_order(points);
}

}  // namespace league
