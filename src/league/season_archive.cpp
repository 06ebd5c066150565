/*
 * Keeps finished seasons as numbered groups of store keys, with entries counting up from 1 and
 * arquivo_total giving the newest number. Archiving sets the mark arquivo_fechado, which keeps the
 * same season from going in twice; reopening clears that mark once the league in the store is
 * unfinished again. Reading walks back from the total, and titles are counted on the list so read.
 */
#include "league/season_archive.hpp"

#include <algorithm>

#include "league/league_store.hpp"
#include "league/movement.hpp"
#include "platform/store/store.hpp"
#include "state/keys.hpp"
#include "state/saturating.hpp"

namespace league {
namespace {

namespace keys = state::keys;

}  // namespace

void archive_finished_season(platform::store::Store& store) {
    if (!season_finished(store) || store.get_int(keys::arquivo_fechado) == 1) return;
    const Standings standings = load_standings(store, state::team_names(store));
    const PerTeam order = table_order(standings);
    const int player = store.get_int(keys::equipa_selecionada_index);
    const auto at = std::find(order.begin(), order.end(), player);

    // A negative stored total counts as 0, so the first entry is still number 1.
    const int entry = state::saturating_add(std::max(0, store.get_int(keys::arquivo_total)), 1);
    store.set_int(keys::composed(keys::arquivo_epoca, entry), store.get_int(keys::season));
    store.set_string(keys::composed(keys::arquivo_campeao, entry), store.get_string(keys::campeao));
    store.set_string(keys::composed(keys::arquivo_equipa, entry), store.get_string(keys::equipa_selecionada_nome));
    // The order counts from 0 and places from 1: a team at position 2 is stored as place 3. The
    // same test on the next line keeps standings from being indexed with a team that was not
    // found.
    store.set_int(keys::composed(keys::arquivo_lugar, entry), at == order.end() ? 0 : static_cast<int>(at - order.begin()) + 1);
    store.set_int(keys::composed(keys::arquivo_pontos, entry), at == order.end() ? 0 : standings[player].points);
    // Raised only after the entry's five values are set, so the total does not count an entry
    // still being filled.
    store.set_int(keys::arquivo_total, entry);
    store.set_int(keys::arquivo_fechado, 1);
}

void reopen_archive(platform::store::Store& store) {
    if (!season_finished(store) && store.get_int(keys::arquivo_fechado) != 0) store.set_int(keys::arquivo_fechado, 0);
}

std::vector<ArchivedSeason> archived_seasons(const platform::store::Store& store) {
    std::vector<ArchivedSeason> seasons;
    // An edited save's count is held to what a run of the game can reach.
    constexpr int most = 100000;
    // A total of 3 reads entries 3, 2, 1; zero or a negative total gives an empty list.
    for (int entry = std::min(store.get_int(keys::arquivo_total), most); entry >= 1; --entry) {
        seasons.push_back({store.get_int(keys::composed(keys::arquivo_epoca, entry)),
                           store.get_string(keys::composed(keys::arquivo_campeao, entry)),
                           store.get_string(keys::composed(keys::arquivo_equipa, entry)),
                           store.get_int(keys::composed(keys::arquivo_lugar, entry)),
                           store.get_int(keys::composed(keys::arquivo_pontos, entry))});
    }
    return seasons;
}

int titles(const std::vector<ArchivedSeason>& seasons) {
    return static_cast<int>(std::count_if(seasons.begin(), seasons.end(), [](const ArchivedSeason& s) {
        // Without the first test, an entry with both names empty would count as a title.
        return !s.team.empty() && s.champion == s.team;
    }));
}

}  // namespace league
