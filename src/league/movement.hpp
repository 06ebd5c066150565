#pragma once

#include <array>
#include <vector>

#include "league/form.hpp"
#include "league/standings.hpp"

namespace league {

/// Each team's points after the first `round_count` rounds (3 a win, 1 a draw).
PerTeam points_after(const std::vector<RoundGoals>& rounds, int round_count);

/// Each team's table position (0 at the top) after the first `round_count` rounds.
PerTeam positions_after(const std::vector<RoundGoals>& rounds, int round_count);

/// The first round whose movement means something: before round 1 there is no table, only the
/// teams' starting order, so round 1 moves nobody.
inline constexpr int first_round_that_moves = 2;

/// Places each team gained in round `round` (1-based): positive up, negative down, 0 level;
/// 0 for every team in a round before `first_round_that_moves`.
PerTeam movement(const std::vector<RoundGoals>& rounds, int round);

}  // namespace league
