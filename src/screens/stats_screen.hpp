#pragma once

namespace platform::engine {
class Screen;
}

namespace screens {

/// The player's lifetime statistics ("stats"): saves, goals conceded, best match level, coins,
/// season and the league's leader, each a stored value under its caption, and the way back to
/// the menu. Laid out on the portrait canvas.
void build_stats(platform::engine::Screen& screen);

}  // namespace screens
