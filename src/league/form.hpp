#pragma once

#include <array>
#include <vector>

#include "state/league_reset.hpp"

namespace league {

/// Goals by team index in one round, as stored when the round was played.
using RoundGoals = std::array<int, state::team_count>;

enum class Outcome { win, draw, loss };

/// Team's outcome in round `round` (1-based) of `rounds`.
Outcome outcome(const std::vector<RoundGoals>& rounds, int round, int team);

/// The team's last `count` outcomes (fewer early in the season), oldest first, most recent last.
std::vector<Outcome> form(const std::vector<RoundGoals>& rounds, int team, int count = 5);

/// 'W', 'D' or 'L'.
char letter(Outcome outcome);

}  // namespace league
