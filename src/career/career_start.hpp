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

/// Readies the store for opening the table without a menu in front of it: a stored career is
/// continued as the menu's Continue does (the table shows the league and books nothing, so
/// starting the game never plays a round); without one, a career starts with the first team.
/// Music and sound are switched on, as the menu does when it opens (an unset volume is muted).
/// Needs the current engine, whose store it writes.
void open_career();

}  // namespace career
