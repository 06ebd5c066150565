#pragma once

namespace platform::engine {
class Screen;
}

namespace screens {

/// The main menu ("menu"), the screen the game opens on: the title picture, Continue and New
/// game (together under "Botões_Jogar", which a connectivity check shows and hides as one),
/// the editor of team names, settings, statistics and Quit. Starting over while a career is
/// under way, and quitting (Esc too), are asked first.
void build_menu(platform::engine::Screen& screen);

}  // namespace screens
