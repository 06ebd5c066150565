#pragma once

#include <string>

namespace platform::store {
class Store;
}

namespace league {

/// The player's match that the next normal entry to the table books: the lowest round not yet
/// played. Read from the stored round statuses, the player's team and the team names.
struct NextMatch {
    int round = 0;      ///< 1 to 13; 0 when every round of the season is played
    int opponent = -1;  ///< team index, -1 when the player's team is not one of the fourteen
    std::string team;   ///< the player's team as the league names it
    std::string opponent_name;
    bool player_first = true;  ///< the player's team is the fixture's first (shown on the left)

    bool season_over() const { return round == 0; }
};

NextMatch next_match(const platform::store::Store& store);

/// "Round 4: vs Naval Marvento"; "Round 4" without an opponent; empty when the season is over.
std::string describe(const NextMatch& match);

}  // namespace league
