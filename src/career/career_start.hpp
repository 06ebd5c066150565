#pragma once

#include <string_view>

namespace platform::store {
class Store;
}

namespace career {

/// Starts a new career with the team of that index under the name the player sees: stores
/// the player's team, clears the league and sets season 1. Coins, gloves, settings and the
/// lifetime statistics are left as they are. Nothing is saved here.
void start_career(platform::store::Store& store, int team_index, std::string_view team_name);

/// Whether a career is under way: a team name is stored (a new game writes it; the editor of
/// team names clears it).
bool has_career(const platform::store::Store& store);

}  // namespace career
