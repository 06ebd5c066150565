/*
 * Formats the indexed store keys; round 3 and team 12 give "resultado_J3_12".
 */
#include "state/keys.hpp"

#include <fmt/format.h>

namespace state::keys {

std::string composed(std::string_view prefix, int index) { return fmt::format("{}{}", prefix, index); }

std::string round_result(int round, int team) { return fmt::format("resultado_J{}_{}", round, team); }

}  // namespace state::keys
