/*
 * Checks the schedule functions in two independent ways. One test compares them with a written
 * list of 13 rounds of seven fixtures, including which team comes first. The other derives the
 * properties of a single round robin from the schedule alone, so it does not rely on that list.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>

#include "league/schedule.hpp"

using league::Fixture;

namespace {

// The league's fixture list as published, round by round, fixture 0 to 6.
constexpr std::array<std::array<Fixture, 7>, 13> published = {{
    {{{0, 13}, {1, 12}, {2, 11}, {3, 10}, {4, 9}, {5, 8}, {6, 7}}},
    {{{0, 12}, {13, 11}, {1, 10}, {2, 9}, {3, 8}, {4, 7}, {5, 6}}},
    {{{0, 11}, {12, 10}, {13, 9}, {1, 8}, {2, 7}, {3, 6}, {4, 5}}},
    {{{0, 10}, {11, 9}, {12, 8}, {13, 7}, {1, 6}, {2, 5}, {3, 4}}},
    {{{0, 9}, {10, 8}, {11, 7}, {12, 6}, {13, 5}, {1, 4}, {2, 3}}},
    {{{0, 8}, {9, 7}, {10, 6}, {11, 5}, {12, 4}, {13, 3}, {1, 2}}},
    {{{0, 7}, {8, 6}, {9, 5}, {10, 4}, {11, 3}, {12, 2}, {13, 1}}},
    {{{0, 6}, {7, 5}, {8, 4}, {9, 3}, {10, 2}, {11, 1}, {12, 13}}},
    {{{0, 5}, {6, 4}, {7, 3}, {8, 2}, {9, 1}, {10, 13}, {11, 12}}},
    {{{0, 4}, {5, 3}, {6, 2}, {7, 1}, {8, 13}, {9, 12}, {10, 11}}},
    {{{0, 3}, {4, 2}, {5, 1}, {6, 13}, {7, 12}, {8, 11}, {9, 10}}},
    {{{0, 2}, {3, 1}, {4, 13}, {5, 12}, {6, 11}, {7, 10}, {8, 9}}},
    {{{0, 1}, {2, 13}, {3, 12}, {4, 11}, {5, 10}, {6, 9}, {7, 8}}},
}};

}  // namespace

TEST(Schedule, MatchesThePublishedFixtureListCellByCell) {
    for (int round = 1; round <= 13; ++round) {
        for (int k = 0; k < league::fixtures_per_round; ++k) {
            SCOPED_TRACE(testing::Message() << "round " << round << " fixture " << k);
            // Rounds count from 1, the array from 0.
            const Fixture expected = published[round - 1][k];
            EXPECT_EQ(league::fixture(round, k), expected);
            // Fixture k fills rows 2k and 2k + 1, so fixture 6 ends in row 13.
            EXPECT_EQ(league::team_in_row(round, 2 * k), expected.first);
            EXPECT_EQ(league::team_in_row(round, 2 * k + 1), expected.second);
        }
    }
}

TEST(Schedule, IsASingleRoundRobin) {
    std::set<std::pair<int, int>> pairs;
    std::array<int, 14> times_first{};
    for (int round = 1; round <= 13; ++round) {
        std::set<int> playing;
        for (int k = 0; k < league::fixtures_per_round; ++k) {
            const Fixture f = league::fixture(round, k);
            playing.insert(f.first);
            playing.insert(f.second);
            // Putting the lower index first makes 0-13 and 13-0 the same pair, so a return match
            // would not add to the set.
            pairs.insert(std::minmax(f.first, f.second));
            ++times_first[f.first];
        }
        EXPECT_EQ(playing.size(), 14u) << "round " << round << ": every team plays once";
    }
    // 13 rounds of 7 fixtures are 91 matches, and 14 × 13 / 2 is 91 pairs, so a full set leaves no
    // room for a repeat.
    EXPECT_EQ(pairs.size(), 91u) << "each of the 91 pairs meets exactly once";
    EXPECT_EQ(times_first[0], 13);
    // 13 + 13 × 6 = 91, one first place for each match.
    for (int team = 1; team < 14; ++team) EXPECT_EQ(times_first[team], 6) << "team " << team;
}
