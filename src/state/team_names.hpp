#pragma once

#include <array>
#include <string_view>

#include "state/league_reset.hpp"

namespace state {

/// The fourteen clubs of the league as the game ships them, in team-index order. Every screen
/// that lists the teams (the new-game list, the name editor, the table) starts from these names
/// until the player stores custom ones.
inline constexpr std::array<std::string_view, team_count> default_team_names = {
    "Pedraluz FC",       "Atlético Ventomar",   "Corvos de Almaré",  "União Lagoaclara",    "Estrela Valfundo",
    "Desportivo Ribaçor", "Lobos da Serrania",  "Naval Marvento",    "Académica Torrelume", "Real Brumadouro",
    "Falcões do Arvoredo", "Recreio Quintamar", "Operário Pinhalvo", "Costazul SC",
};

}  // namespace state
