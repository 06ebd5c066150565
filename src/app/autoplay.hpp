#pragma once

#include <ostream>
#include <string>

#include "app/script.hpp"

namespace app {

/// Plays `rounds` league rounds through the real screens as a player would: from the menu,
/// continues the stored career, or starts one through New game with the team the list opens
/// on (the first) when there is none; then, on the table, for each round presses "Play match",
/// keeps goal with `AutoplayKeeper` until the match ends, presses "Continue" and is back on
/// the table (a finished season is closed with its trophy and new-season buttons first).
/// Then writes the standings to `out`. Empty on success, else what went wrong.
std::string autoplay(ScriptContext& context, int rounds, std::ostream& out);

/// The table screen's standings as plain text: a header and one line per row, in table order.
std::string standings_text(const platform::engine::Engine& engine);

}  // namespace app
