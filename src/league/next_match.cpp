/*
 * Finds the lowest round whose status is not 2 and describes the player's fixture in it, for
 * display before the match. Fields that cannot be filled keep their defaults, and `describe`
 * shortens its text to suit.
 */
#include "league/next_match.hpp"

#include "league/league_store.hpp"
#include "league/schedule.hpp"
#include "platform/store/store.hpp"
#include "state/keys.hpp"
#include "state/team_names.hpp"

namespace league {

namespace keys = state::keys;

NextMatch next_match(const platform::store::Store& store) {
    NextMatch next;
    for (int round = 1; round <= state::round_count; ++round) {
        if (round_status(store, round) != 2) {
            next.round = round;
            break;
        }
    }
    const int player = store.get_int(keys::equipa_selecionada_index);
    // The round is already set here, so a player index outside the league still yields "Round 4",
    // without an opponent. Returning also keeps round 0 and a bad index away from the lookups
    // below.
    if (next.season_over() || player < 0 || player >= state::team_count) return next;

    const state::TeamNames names = state::team_names(store);
    next.team = names[player];
    // `opponent` giving back the player's own index counts as no opponent, and -1 stays.
    if (const int other = opponent(next.round, player); other != player) next.opponent = other;
    if (next.opponent >= 0) next.opponent_name = names[next.opponent];
    for (int k = 0; k < fixtures_per_round; ++k) {
        if (fixture(next.round, k).second == player) next.player_first = false;
    }
    return next;
}

std::string describe(const NextMatch& match) {
    if (match.season_over()) return {};
    std::string text = "Round " + std::to_string(match.round);
    if (match.opponent >= 0) text += ": vs " + match.opponent_name;
    return text;
}

}  // namespace league
