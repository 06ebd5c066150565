#pragma once

namespace platform::engine {
class Screen;
}

namespace screens {

/// The main menu ("menu"), the screen the game opens on: the title picture, Continue and New
/// game (under "Botões_Jogar"; they show once the connection check has passed, which till then
/// shows its texts and Try again in their place), the editor of team names, settings,
/// statistics, Quit and More games. Starting over while a career is
/// under way, and quitting (Esc too), are asked first.
void build_menu(platform::engine::Screen& screen);

}  // namespace screens
