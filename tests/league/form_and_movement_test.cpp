/*
 * Checks the league figures derived from stored round results: table positions, movement between
 * rounds, recent form, the round recap and the season totals. A hand-made set of three rounds is
 * written to an in-memory store, read back through played_rounds or by the functions that take the
 * store, and compared with values worked out on paper. Changing a booked score therefore means
 * working out the expected positions and totals again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/form.hpp"
#include "league/league_store.hpp"
#include "league/movement.hpp"
#include "league/recap.hpp"
#include "league/season_ceremony.hpp"
#include "league/schedule.hpp"
#include <memory>

#include "platform/store/store.hpp"
#include "state/keys.hpp"

namespace keys = state::keys;
using league::Outcome;

namespace {

// Three rounds booked by hand: in each round the first team of fixture k scores `first[k]`
// and the second `second[k]`.
struct BookedRound {
    // The index is the fixture's number within the round, not a team; league::fixture turns it
    // into the two teams.
    int first[7];
    int second[7];
};
constexpr BookedRound booked[3] = {
    // Round 1: 0-13 3:1, 1-12 2:2, 2-11 0:1, 3-10 1:1, 4-9 5:0, 5-8 0:2, 6-7 1:1
    {{3, 2, 0, 1, 5, 0, 1}, {1, 2, 1, 1, 0, 2, 1}},
    // Round 2: 0-12 0:1, 13-11 4:0, 1-10 1:0, 2-9 2:2, 3-8 0:3, 4-7 1:1, 5-6 2:0
    {{0, 4, 1, 2, 0, 1, 2}, {1, 0, 0, 2, 3, 1, 0}},
    // Round 3: 0-11 2:0, 12-10 0:0, 13-9 1:2, 1-8 0:1, 2-7 3:0, 3-6 1:1, 4-5 0:2
    {{2, 0, 1, 0, 3, 1, 0}, {0, 0, 2, 1, 0, 1, 2}},
};

// Writes rounds 1 to the given number, at most 3 because that is all the table holds. The value 2
// marks a round as played, and goals are stored as text under each team's own key.
void book(platform::store::Store& store, int rounds) {
    for (int r = 1; r <= rounds; ++r) {
        store.set_int(keys::composed(keys::ronda, r), 2);
        for (int k = 0; k < 7; ++k) {
            const league::Fixture f = league::fixture(r, k);
            store.set_string(keys::round_result(r, f.first), std::to_string(booked[r - 1].first[k]));
            store.set_string(keys::round_result(r, f.second), std::to_string(booked[r - 1].second[k]));
        }
    }
}

}  // namespace

TEST(FormAndMovement, ThreeRoundsGiveThePositionsWorkedOutByHand) {
    platform::store::Store store(std::make_unique<platform::store::MemoryBackend>());
    book(store, 3);
    const auto rounds = league::played_rounds(store);
    ASSERT_EQ(rounds.size(), 3u);

    // Points after round 1: 0:3 1:1 2:0 3:1 4:3 5:0 6:1 7:1 8:3 9:0 10:1 11:3 12:1 13:0
    // Table (points, then team index): 0 4 8 11 | 1 3 6 7 10 12 | 2 5 9 13
    const league::PerTeam after1{0, 4, 10, 5, 1, 11, 6, 7, 2, 12, 8, 3, 9, 13};
    EXPECT_EQ(league::positions_after(rounds, 1), after1);
    // After round 2: 0:3 1:4 2:1 3:1 4:4 5:3 6:1 7:2 8:6 9:1 10:1 11:3 12:4 13:3
    // Table: 8 | 1 4 12 | 0 5 11 13 | 7 | 2 3 6 9 10
    const league::PerTeam after2{4, 1, 9, 10, 2, 5, 11, 8, 0, 12, 13, 6, 3, 7};
    EXPECT_EQ(league::positions_after(rounds, 2), after2);
    // After round 3: 0:6 1:4 2:4 3:2 4:4 5:6 6:2 7:2 8:9 9:4 10:2 11:3 12:5 13:3
    // Table: 8 | 0 5 | 12 | 1 2 4 9 | 11 13 | 3 6 7 10
    const league::PerTeam after3{1, 4, 5, 10, 6, 2, 11, 12, 0, 7, 13, 8, 3, 9};
    EXPECT_EQ(league::positions_after(rounds, 3), after3);

    league::PerTeam moved{};
    // Old place minus new place makes a climb positive: team 0 goes from 4 to 1, which gives 3.
    for (int t = 0; t < 14; ++t) moved[t] = after2[t] - after3[t];
    EXPECT_EQ(league::movement(rounds, 3), moved);
    EXPECT_EQ(league::movement(rounds, 3)[0], 3) << "team 0 climbs from 5th to 2nd";
    EXPECT_EQ(league::movement(rounds, 1), league::PerTeam{}) << "the starting order is no table: round 1 moves nobody";
    EXPECT_EQ(league::movement(rounds, 2)[0], -4) << "team 0 falls from 1st to 5th";

    EXPECT_EQ(league::form(rounds, 0), (std::vector{Outcome::win, Outcome::loss, Outcome::win}));
    EXPECT_EQ(league::form(rounds, 12), (std::vector{Outcome::draw, Outcome::win, Outcome::draw}));
    // The optional count cuts from the front, so the win of round 1 drops out and rounds 2 and 3
    // remain in playing order.
    EXPECT_EQ(league::form(rounds, 0, 2), (std::vector{Outcome::loss, Outcome::win})) << "the most recent last";
}

TEST(FormAndMovement, OnlyTheRoundsOfThisSeasonCountAndBadResultsReadZero) {
    platform::store::Store store(std::make_unique<platform::store::MemoryBackend>());
    book(store, 3);
    // Round 3 is still marked as played, but reading stops at the first round that is not, so one
    // round is left.
    store.set_int(keys::composed(keys::ronda, 2), 0);  // a new season: round 1 again, the rest stale
    // Text that is not a number reads as 0 goals. Team 13 had 1, so its fixture becomes 3:0 and
    // team 0 still wins.
    store.set_string(keys::round_result(1, 13), "three");
    const auto rounds = league::played_rounds(store);
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds[0][13], 0);
    EXPECT_EQ(league::outcome(rounds, 1, 0), Outcome::win);
    EXPECT_TRUE(league::played_rounds(platform::store::Store(std::make_unique<platform::store::MemoryBackend>())).empty());
}

TEST(FormAndMovement, TheRecapSeesTheRoundFromThePlayersSide) {
    platform::store::Store store(std::make_unique<platform::store::MemoryBackend>());
    book(store, 2);
    store.set_int(keys::equipa_selecionada_index, 11);  // second in round 2's fixture 13 – 11, 4:0
    const auto summary = league::summarize_round(store, 2);
    ASSERT_TRUE(summary && summary->player);
    // The stored fixture has team 11 second with 4:0 against it. The recap swaps the sides so that
    // the player's goals come first, giving 0:4, and the other six of the seven fixtures are
    // listed apart.
    EXPECT_EQ(summary->player->first_goals, 0);
    EXPECT_EQ(summary->player->second_goals, 4);
    EXPECT_EQ(summary->player_outcome, Outcome::loss);
    EXPECT_EQ(summary->others.size(), 6u);
    EXPECT_FALSE(league::summarize_round(store, 3)) << "round 3 is not played";
}

TEST(FormAndMovement, TheSeasonFiguresAddUpThePlayersRounds) {
    platform::store::Store store(std::make_unique<platform::store::MemoryBackend>());
    book(store, 3);
    store.set_int(keys::equipa_selecionada_index, 0);  // 3:1, 0:1, 2:0
    const auto figures = league::season_figures(store);
    ASSERT_TRUE(figures);
    // Saves are the player's own goals, 3 + 0 + 2 = 5, and conceded are the opponents', 1 + 1 + 0
    // = 2.
    EXPECT_EQ(figures->saves, 5);
    EXPECT_EQ(figures->conceded, 2);
    // Rounds 1 and 3 both have a margin of 2, so the 3 saves of round 1 beat the 2 of round 3.
    EXPECT_EQ(figures->best_round, 1) << "two wins by two: the one with more saves";
    EXPECT_EQ(figures->best_saves, 3);
    EXPECT_EQ(figures->best_conceded, 1);
    // Team indexes run from 0 to 13, so 14 is the first one outside.
    store.set_int(keys::equipa_selecionada_index, 14);
    EXPECT_FALSE(league::season_figures(store)) << "a team outside the league has no figures";
}
