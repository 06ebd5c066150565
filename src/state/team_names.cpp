/*
 * Reads the league's names from the store, or returns the defaults when team 0 has no custom name.
 */
#include "state/team_names.hpp"

#include "platform/store/store.hpp"
#include "state/keys.hpp"

namespace state {

TeamNames team_names(const platform::store::Store& store, const TeamNames& defaults) {
    if (store.get_string(keys::composed(keys::equipa, 0)).empty()) return defaults;
    TeamNames names;
    for (int i = 0; i < team_count; ++i) names[i] = store.get_string(keys::composed(keys::equipa, i));
    return names;
}

TeamNames team_names(const platform::store::Store& store) {
    TeamNames defaults;
    // The shipped names are string views, so each is copied into an owning string first.
    for (int i = 0; i < team_count; ++i) defaults[i] = default_team_names[i];
    return team_names(store, defaults);
}

}  // namespace state
