#pragma once

namespace platform::engine {
class Screen;
}

namespace screens {

/// The league table ("Tabela"): the standings, the round on display with its fixtures and
/// results, the controls to step between rounds, to play the next match and to end the season,
/// and the trophy panel. Laid out on the portrait canvas.
void build_tabela(platform::engine::Screen& screen);

}  // namespace screens
