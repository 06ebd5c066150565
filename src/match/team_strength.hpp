#pragma once

#include <array>
#include <string>

#include "state/team_names.hpp"

namespace netstop {

inline constexpr int weakest = 1;
inline constexpr int strongest = 5;

/// How hard each team shoots, by team index: 1 (weakest) to 5 (strongest). Fixed per team, so a
/// team is as strong in every season and under any name the player gives it; two or three
/// teams of each strength, four of the middle one.
inline constexpr std::array<int, state::team_count> team_strengths{3, 2, 4, 1, 3, 5, 2, 4, 1, 3, 5, 2, 4, 3};

/// The strength of team `team`; the weakest for an index outside the league.
inline int team_strength(int team) {
    if (team < 0 || team >= state::team_count) return weakest;
    return team_strengths[static_cast<std::size_t>(team)];
}

/// Steps of pace between two strengths: the step a match against a team of `strength` starts at.
inline constexpr int pace_steps_per_star = 2;
inline int starting_pace(int strength) { return pace_steps_per_star * (strength - weakest); }

/// The strength as stars, "★★★☆☆" for 3.
inline std::string strength_stars(int strength) {
    std::string stars;
    for (int i = weakest; i <= strongest; ++i) stars += i <= strength ? "\u2605" : "\u2606";
    return stars;
}

}  // namespace netstop
