#pragma once

#include <string>

/// The file fontconfig gives for the game's font, as the game asks for it (bare_start's argument).
std::string game_font_file();
