/*
 * Checks what the ranking behaviour asks of the games SDK, read from the scripted platform's list
 * of calls in order. Loading the screen sets the platform up and asks for sign-in; the test then
 * decides when and how sign-in ends. Scores, achievements and the two boards reach the SDK only
 * after a success.
 */
#include <gtest/gtest.h>

#include "services/games_fixture.hpp"
#include "platform/store/store.hpp"

using test_support::GamesFixture;
using Calls = std::vector<std::string>;

using test_support::achievement;
using test_support::leaderboard;

TEST(PlayGamesRanking, TheIdsAreTheGamesEighteenCharacterOnes) {
    GamesFixture f;
    f.load();
    EXPECT_EQ(f.ranking->leaderboardID, leaderboard);
    EXPECT_EQ(f.ranking->achievementID, achievement);
    EXPECT_EQ(leaderboard.size(), 18u);
    EXPECT_EQ(achievement.size(), 18u);
}

TEST(PlayGamesRanking, BeforeSignInCompletesTheFourOperationsDoNothing) {
    GamesFixture f;
    f.load();
    f.all_four();
    EXPECT_EQ(f.sdk->calls, (Calls{"initialize", "debug log on", "activate", "authenticate"}));
}

TEST(PlayGamesRanking, AFailedSignInLeavesTheFourOperationsSilent) {
    GamesFixture f;
    f.load();
    f.sdk->finish_sign_in(false);
    f.all_four();
    // The four calls are those the load itself made, ending with "authenticate"; none came from
    // the operations.
    EXPECT_EQ(f.sdk->calls.size(), 4u);
}

TEST(PlayGamesRanking, SignedInItPostsTheSavesReadWhenTheScreenLoaded) {
    GamesFixture f;
    // Has to be stored before the load, which is when the behaviour reads it.
    f.harness.store.set_int("superScore", 41);
    f.load();
    f.sdk->finish_sign_in(true);
    f.harness.store.set_int("superScore", 99);  // a later change is not what this screen posts
    f.all_four();
    f.ranking->UnlockAchievement();  // unlocked again: 100 % reported again
    EXPECT_EQ(f.sdk->calls, (Calls{"initialize", "debug log on", "activate", "authenticate", "report score 41 to " + leaderboard,
                                   "report 100 % of " + achievement, "show leaderboard", "show achievements",
                                   "report 100 % of " + achievement}));
}

TEST(PlayGamesRanking, AFreshInstallPostsZero) {
    GamesFixture f;
    f.load();
    f.sdk->finish_sign_in(true);
    f.ranking->AddScoreToLeaderboard();
    // A score that was never stored is read as 0 and still posted.
    EXPECT_EQ(f.sdk->calls.back(), "report score 0 to " + leaderboard);
}

TEST(PlayGamesRanking, TwoLoadsSetThePlatformUpOnceAndSignInTwice) {
    GamesFixture f;
    f.load();
    f.load();
    // The second load adds only another "authenticate", since the activated platform is shared
    // between visits.
    EXPECT_EQ(f.sdk->calls, (Calls{"initialize", "debug log on", "activate", "authenticate", "authenticate"}));
    EXPECT_EQ(PlayGamesRanking::platform(), f.sdk);
}
