/*
 * Fills an in-memory store with round marks, team names and a selected team, then checks what
 * league::next_match reads back and the line league::describe builds from it. The store is the
 * only input, so each test must write its keys before the call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "league/next_match.hpp"
#include "league/schedule.hpp"
#include "platform/store/store.hpp"
#include "state/keys.hpp"
#include "state/team_names.hpp"

namespace {

using platform::store::MemoryBackend;
using platform::store::Store;
namespace keys = state::keys;

// Writes the mark 2, meaning played, for rounds 1 to `rounds`. No scores are stored.
void play_rounds(Store& store, int rounds) {
    for (int r = 1; r <= rounds; ++r) store.set_int(keys::composed(keys::ronda, r), 2);
}

}  // namespace

TEST(NextMatch, IsTheLowestRoundNotPlayedAgainstItsFixturesOpponent) {
    Store store(std::make_unique<MemoryBackend>());
    store.set_int(keys::equipa_selecionada_index, 4);
    play_rounds(store, 3);
    const league::NextMatch next = league::next_match(store);
    EXPECT_EQ(next.round, 4);
    // Whoever team 4 meets in round 4 by the schedule.
    int expected = -1;
    // Team 4 can stand on either side of its fixture, so both are tried. In round 4 the match is
    // {3, 4}, which gives 3.
    for (int k = 0; k < league::fixtures_per_round; ++k) {
        const league::Fixture f = league::fixture(4, k);
        if (f.first == 4) expected = f.second;
        if (f.second == 4) expected = f.first;
    }
    EXPECT_EQ(next.opponent, expected);
    EXPECT_EQ(next.team, state::default_team_names[4]);
    EXPECT_EQ(league::describe(next), "Round 4: vs " + std::string(state::default_team_names[expected]));
}

TEST(NextMatch, UsesCustomNamesAndKnowsWhenTheSeasonIsOver) {
    Store store(std::make_unique<MemoryBackend>());
    for (int i = 0; i < state::team_count; ++i) store.set_string(keys::composed(keys::equipa, i), "Club " + std::to_string(i));
    store.set_int(keys::composed(keys::ronda, 1), 1);  // round 1 shown, not yet played
    const league::NextMatch first = league::next_match(store);
    EXPECT_EQ(first.round, 1);
    // No selected team is stored here, and the missing index reads as 0.
    EXPECT_EQ(first.team, "Club 0");
    EXPECT_EQ(first.opponent_name, "Club " + std::to_string(first.opponent));

    // This also raises round 1 from 1 to 2, leaving no round to play.
    play_rounds(store, state::round_count);
    EXPECT_TRUE(league::next_match(store).season_over());
    EXPECT_EQ(league::describe(league::next_match(store)), "");
}

TEST(NextMatch, AStoredTeamOutsideTheLeagueHasNoOpponent) {
    Store store(std::make_unique<MemoryBackend>());
    // The league's indices run from 0 to 13, so -1 and 14 lie just outside.
    for (const int index : {-1, 14, 2147483647}) {
        store.set_int(keys::equipa_selecionada_index, index);
        const league::NextMatch next = league::next_match(store);
        EXPECT_EQ(next.round, 1);
        EXPECT_EQ(next.opponent, -1);
        EXPECT_EQ(league::describe(next), "Round 1");
    }
}
