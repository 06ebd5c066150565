#pragma once

#include "platform/engine/behaviour.hpp"
#include "state/team_names.hpp"

namespace platform::ui {
class Dropdown;
class TextLabel;
}  // namespace platform::ui

/// The new-game screen's team choice: fills the drop-down on its own object with the fourteen
/// team names and makes the chosen entry the player's team. Every choice, and the one made
/// when the screen opens, starts a fresh league at season 1.
class DropDownHandler final : public platform::engine::Behaviour {
public:
    platform::ui::TextLabel* TextBox = nullptr;  ///< shows the chosen team's name
    state::TeamNames Equipas;                   ///< the default names, by team index

    /// Lists the names (the custom ones when the first is set, else `Equipas`), takes the
    /// list's current entry as the player's team and follows every later change.
    void on_start() override;
    /// The list's current entry becomes the player's team; the league is reset.
    void DropdownItemSelected(platform::ui::Dropdown& list);
};
