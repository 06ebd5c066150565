#pragma once

#include <string_view>

#include "platform/engine/behaviour.hpp"

/// The screen loaders that buttons bind to: each loads its screen at once, except the two
/// delayed ones, which wait (in game time, so not while the game is paused) before loading
/// "select". A delayed load ends with its screen if another load comes first.
class GestãoCenas final : public platform::engine::Behaviour {
public:
    void Load_Tabela();
    void Load_EditTeams();
    void Load_Field();
    void Load_Menu();
    void Load_NewGame();
    void Load_Settings();
    void Load_Stats();
    /// "select" after 4 seconds.
    void Load_Select_delay();
    /// "select" after 2 seconds.
    void Load_select();

    platform::engine::Routine Timedelay();
    platform::engine::Routine Timedelay_2();

private:
    platform::engine::Routine load_after(double seconds, std::string_view screen);
};
