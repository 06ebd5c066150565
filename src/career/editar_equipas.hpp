#pragma once

#include <array>

#include "platform/engine/behaviour.hpp"
#include "state/team_names.hpp"

namespace platform::ui {
class TextInput;
}

/// The editor of team names: one field per team index. Saving or restoring stores the names
/// and ends the career, so the next league starts from a new game.
class Editar_Equipas final : public platform::engine::Behaviour {
public:
    std::array<platform::ui::TextInput*, state::team_count> Equipas_Field{};  ///< field i edits team i
    state::TeamNames Nomes_Equipas;                                             ///< the default names

    /// Fills the fields with the names in use: the custom ones when the first is set, else
    /// the defaults.
    void on_start() override;
    /// Stores the fields as typed as the custom names, resets the league and clears the
    /// player's team name.
    void Gravar();
    /// Puts the default names back into the fields, then stores them as `Gravar` does.
    void Repor();
};
