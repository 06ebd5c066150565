#pragma once

namespace platform::engine {
class Screen;
}

namespace screens {

/// The new-game screen ("NewGame"): the list of the fourteen teams, the chosen one shown large
/// between arrows that step through the list, Start (the table, as a normal entry) and the way
/// back to the menu. Opening it starts a fresh
/// league with the chosen team, and it switches music and sound on.
void build_new_game(platform::engine::Screen& screen);

}  // namespace screens
