#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/league_reset.hpp"

namespace platform::store {
class Store;
}

namespace state {

/// The fourteen clubs of the league as the game ships them, in team-index order. Every screen
/// that lists the teams (the new-game list, the name editor, the table) starts from these names
/// until the player stores custom ones.
inline constexpr std::array<std::string_view, team_count> default_team_names = {
    "Pedraluz FC",       "Atlético Ventomar",   "Corvos de Almaré",  "União Lagoaclara",    "Estrela Valfundo",
    "Desportivo Ribaçor", "Lobos da Serrania",  "Naval Marvento",    "Académica Torrelume", "Real Brumadouro",
    "Falcões do Arvoredo", "Recreio Quintamar", "Operário Pinhalvo", "Costazul SC",
};

using TeamNames = std::array<std::string, team_count>;

/// The names the league uses, in team-index order: the custom names "Equipa_0" … "Equipa_13"
/// as stored when the first of them is not empty, else the defaults. Only the first custom name
/// decides, so an empty later one stays an empty name.
TeamNames team_names(const platform::store::Store& store, const TeamNames& defaults);
TeamNames team_names(const platform::store::Store& store);

}  // namespace state
