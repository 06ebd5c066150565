#pragma once

#include <array>
#include <vector>

#include "league/form.hpp"

namespace league {

using PerTeam = std::array<int, state::team_count>;

/// Team indexes in table order for these points: more points higher, teams level on points in
/// team-index order (as the table's sort leaves them).
PerTeam table_order(const PerTeam& points);

/// Each team's points after the first `round_count` rounds (3 a win, 1 a draw).
PerTeam points_after(const std::vector<RoundGoals>& rounds, int round_count);

/// Each team's table position (0 at the top) after the first `round_count` rounds.
PerTeam positions_after(const std::vector<RoundGoals>& rounds, int round_count);

/// Places each team gained in round `round` (1-based): positive up, negative down, 0 level.
PerTeam movement(const std::vector<RoundGoals>& rounds, int round);

}  // namespace league
