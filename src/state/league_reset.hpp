#pragma once

namespace platform::store {
class Store;
}

namespace state {

inline constexpr int team_count = 14;
inline constexpr int round_count = 13;

/// Clears the league: for each team index 0..13 in turn, writes 0 under its points, wins,
/// losses, draws, matches played, "Ronda_" + index and latest goals; then 0 under the matchday
/// cursor. A fresh league has no season end behind it and no match of the old one to book, so
/// both markers go back to 0 too. Callers add their own keys around it. Nothing is saved here.
void league_reset(platform::store::Store& store);

}  // namespace state
