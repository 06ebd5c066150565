/*
 * Writes and detects a career in the store: the team name doubles as the flag that has_career
 * tests.
 */
#include "career/career_start.hpp"

#include "platform/store/store.hpp"
#include "state/keys.hpp"
#include "state/league_reset.hpp"

namespace career {

void start_career(platform::store::Store& store, int team_index, std::string_view team_name) {
    store.set_int(state::keys::equipa_selecionada_index, team_index);
    store.set_string(state::keys::equipa_selecionada_nome, team_name);
    state::league_reset(store);
    // Written after the reset, so season 1 stands whatever the reset does.
    store.set_int(state::keys::season, 1);
}

bool has_career(const platform::store::Store& store) {
    return !store.get_string(state::keys::equipa_selecionada_nome).empty();
}

}  // namespace career
