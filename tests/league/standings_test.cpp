/*
 * Checks the standings at two levels: booking one fixture directly on a Standings value, and whole
 * seasons played through the table screen. The seasons compare each row on screen with the
 * standings loaded back from the store, so a fault in sorting, saving or display shows up at the
 * round and row where it appears.
 */
#include <gtest/gtest.h>

#include <limits>

#include "league/league_store.hpp"
#include "league/standings.hpp"
#include "league/tabela_fixture.hpp"

using league::Score;
using league::TeamRecord;
using test_support::TabelaDriver;

namespace {

// Compares the five counts and leaves out the text that comes first in the record.
bool same(const TeamRecord& a, const TeamRecord& b) {
    return a.played == b.played && a.won == b.won && a.drawn == b.drawn && a.lost == b.lost && a.points == b.points;
}

}  // namespace

TEST(Standings, BookingAFixtureGivesBothTeamsTheirRecord) {
    struct Case {
        Score score;
        TeamRecord first;
        TeamRecord second;
    };
    constexpr int most = std::numeric_limits<int>::max();
    const Case cases[] = {
        {{12, 4}, {"", 1, 1, 0, 0, 3}, {"", 1, 0, 0, 1, 0}},
        {{4, 12}, {"", 1, 0, 0, 1, 0}, {"", 1, 1, 0, 0, 3}},
        {{3, 3}, {"", 1, 0, 1, 0, 1}, {"", 1, 0, 1, 0, 1}},
        {{0, 0}, {"", 1, 0, 1, 0, 1}, {"", 1, 0, 1, 0, 1}},
    };
    const league::Fixture fixture{6, 7};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.score.first << " - " << c.score.second);
        league::Standings standings;
        league::book(standings, fixture, c.score);
        EXPECT_TRUE(same(standings[6], c.first));
        EXPECT_TRUE(same(standings[7], c.second));
        // Samples teams next to the fixture and at both ends of the league.
        for (int team : {0, 5, 8, 13}) EXPECT_TRUE(same(standings[team], TeamRecord{})) << "team " << team << " untouched";
    }
    // Counts an edited save left at the int limit stay there.
    league::Standings full;
    full[6] = {"", most, most, 0, 0, most};
    league::book(full, fixture, {9, 1});
    // Team 6 wins 9-1, which would add 1 to played and won and 3 to points. At the int limit that
    // would overflow, so the counts must hold.
    EXPECT_TRUE(same(full[6], TeamRecord{"", most, most, 0, 0, most}));
}

// Over whole seeded seasons played through the table screen, the table reads in the written
// order after every round: points first, teams level on points in team-index order; and the
// standings on screen are the stored ones.
TEST(Standings, EverySeededSeasonShowsTheTableInTheWrittenOrder) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        TabelaDriver t;
        // The seed fixes the player's scores drawn below, so a failing season can be repeated.
        t.h.engine.random().seed(seed);
        t.choose_team(static_cast<int>(seed % 14));
        t.enter();
        for (int round = 1; round <= 13; ++round) {
            t.last_match(t.h.engine.random().range(0, 12), t.h.engine.random().range(0, 12));
            // A plain entry is enough, because last_match has already set the hand-off flag.
            t.enter();
            const league::Standings stored = league::load_standings(t.store, state::team_names(t.store));
            // -1 means there is no row above yet.
            int previous_team = -1;
            for (int row = 0; row < 14; ++row) {
                const int team = t.table().order[static_cast<std::size_t>(row)];
                EXPECT_EQ(t.row_text("EquipasText_", row), t.name_of(team));
                EXPECT_EQ(t.row_text("Pontostext_", row), std::to_string(stored[team].points));
                if (previous_team >= 0) {
                    const int above = stored[previous_team].points;
                    ASSERT_GE(above, stored[team].points) << "round " << round << ", row " << row;
                    if (above == stored[team].points) {
                        // On equal points the lower index must stand higher, so teams 3 and 12 on
                        // level points read 3, then 12.
                        ASSERT_LT(previous_team, team) << "round " << round << ", row " << row;
                    }
                }
                previous_team = team;
            }
        }
    }
}
