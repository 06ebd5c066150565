/*
 * Runs a match in simulated time and checks when balls and coins come into play, where they start
 * and which pooled object is taken. MatchFixture builds the mission, one frame fills the pools,
 * and the tests then step the clock to just before or just after a due moment and count the active
 * objects. Taking an object out of play by hand makes it available again, so the tests steer the
 * mission through the same active flag that its own routines use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "match_fixture.hpp"
#include "platform/engine/engine.hpp"

using match_test::BallFlight;
using match_test::MatchFixture;
using match_test::MatchSetup;
using platform::engine::Object;

namespace {

/// Balls that stand where they are shot and never swerve, one shot a second.
MatchSetup standing_balls(int templates) {
    // The 100 s start wait outlasts the longest run here, about 14 s, and equal ends of the time
    // range leave nothing random in the timing.
    return {.ball_templates = templates,
            .flight = BallFlight{.velocity = {}, .startWait = {100.0f, 100.0f}},
            .timeRange = {1.0f, 1.0f}};
}

}  // namespace

TEST(MatchShots, TheFirstShotComesTwoSecondsAfterTheStartFullyOnScreenOnTheSpawnLine) {
    MatchFixture m(standing_balls(1));
    m.h.frames(1);
    const auto& pool = m.mission().objectGamePool;
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool[0]->name(), "qvk_ball_0(Clone)");
    // 1.95 s and then 0.1 s put the two checks on either side of the 2 s mark.
    m.h.seconds(1.95);
    EXPECT_EQ(MatchFixture::in_play(pool), 0);
    m.h.seconds(0.1);
    ASSERT_EQ(MatchFixture::in_play(pool), 1);
    // The right edge is at x 4.5; the ball is 0.7 wide.
    EXPECT_FLOAT_EQ(m.mission().maxWidth, 4.5f - 0.35f);

    // A set drops repeated values, so more than 10 entries from 12 shots tolerates one coincidence
    // but not a fixed start.
    std::set<float> starts;
    for (int shot = 0; shot < 12; ++shot) {
        const platform::engine::Vec3 at = pool[0]->world_position();
        EXPECT_FLOAT_EQ(at.y, 7.0f);
        EXPECT_FLOAT_EQ(at.z, 0.0f);
        EXPECT_LE(std::abs(at.x), m.mission().maxWidth);
        starts.insert(at.x);
        pool[0]->set_active(false);  // taken out of play: free for the next shot
        m.h.seconds(1.0);
    }
    EXPECT_GT(starts.size(), 10u) << "each shot starts at its own random x";
    for (const auto& line : m.h.log.lines()) ADD_FAILURE() << "logged: " << line.text;
}

// The checks fall 0.05 s after the shots due at 2, 3, 4 and 5 s. The ball freed after the skipped
// shot stays out at 5.55 s and returns at 6.05 s, so a skipped shot is neither queued nor made up
// early.
TEST(MatchShots, ABusyPoolSkipsTheShotAndTheNextWaitTriesAgain) {
    MatchFixture m(standing_balls(3));
    m.h.frames(1);
    const auto& pool = m.mission().objectGamePool;
    m.h.seconds(2.05);
    EXPECT_EQ(MatchFixture::in_play(pool), 1);
    m.h.seconds(1.0);
    EXPECT_EQ(MatchFixture::in_play(pool), 2);
    m.h.seconds(1.0);
    EXPECT_EQ(MatchFixture::in_play(pool), 3);
    m.h.seconds(1.0);
    EXPECT_EQ(MatchFixture::in_play(pool), 3) << "no fourth ball: the shot was skipped";
    pool[1]->set_active(false);
    m.h.seconds(0.5);
    EXPECT_EQ(MatchFixture::in_play(pool), 2);
    m.h.seconds(0.5);
    EXPECT_EQ(MatchFixture::in_play(pool), 3) << "the freed ball is shot at the next wake-up";
}

// With balls 0 and 1 in play and 1 drawn, the search starts at index 0 and ends at ball 2.
TEST(MatchShots, TheDrawnBallWhenFreeElseTheFirstFreeOneElseNone) {
    struct Case {
        const char* what;
        std::vector<int> in_play;
        int drawn;
        int expected;  // -1: none
    };
    for (const Case& c : {Case{"drawn one free", {}, 2, 2}, Case{"drawn one in play", {1}, 1, 0},
                          Case{"scan from 0", {0, 1}, 0, 2}, Case{"only the last one free", {0, 1}, 1, 2},
                          Case{"all in play", {0, 1, 2}, 1, -1}}) {
        SCOPED_TRACE(c.what);
        MatchFixture m(standing_balls(3));
        m.h.frames(1);
        const auto& pool = m.mission().objectGamePool;
        for (int i : c.in_play) pool[static_cast<std::size_t>(i)]->set_active(true);
        // The -1 has to become a null pointer before the cast, which would turn it into a huge
        // index.
        Object* expected = c.expected < 0 ? nullptr : pool[static_cast<std::size_t>(c.expected)];
        EXPECT_EQ(m.mission().activateObject(c.drawn), expected);
    }
}

TEST(MatchShots, AfterTheClockRunsOutNoBallIsShotButThoseInFlightFlyOn) {
    MatchSetup setup = standing_balls(3);
    setup.flight.velocity = {0.0f, -1.0f};
    setup.gameDuration = 4.5f;
    MatchFixture m(setup);
    m.h.frames(1);
    const auto& pool = m.mission().objectGamePool;
    m.h.seconds(4.8);  // shots at 2, 3 and 4 s; the clock ran out at 4.5 s
    ASSERT_TRUE(m.mission().missionEnd);
    ASSERT_EQ(MatchFixture::in_play(pool), 3);
    // All three balls are in play by now, so one is freed; otherwise a busy pool would explain the
    // missing shot just as well.
    pool[0]->set_active(false);
    const float y = pool[1]->world_position().y;
    m.h.seconds(2.0);
    EXPECT_EQ(MatchFixture::in_play(pool), 2) << "the shot routine has ended";
    EXPECT_NEAR(pool[1]->world_position().y, y - 2.0f, 0.05f);
}

// Seen from the start of the burst, the first coin comes between 0.45 and 0.55 s and the second
// between 0.95 and 1.3 s.
TEST(MatchCoins, ABurstPlacesItsCoinsOneAfterAnotherAndSkipsWhenNoneIsFree) {
    MatchFixture m;
    m.h.frames(1);
    auto& mission = m.mission();
    const auto& coins = mission.coinPool;
    ASSERT_EQ(coins.size(), 2u);
    EXPECT_EQ(MatchFixture::in_play(coins), 0);
    mission.start_routine(mission.spawnCoins());
    m.h.seconds(0.45);
    EXPECT_EQ(MatchFixture::in_play(coins), 0);
    m.h.seconds(0.1);
    EXPECT_EQ(MatchFixture::in_play(coins), 1);
    m.h.seconds(0.4);  // 0.95 s: the second coin is due 0.5 to 0.75 s after the first
    EXPECT_EQ(MatchFixture::in_play(coins), 1);
    m.h.seconds(0.35);
    EXPECT_EQ(MatchFixture::in_play(coins), 2);
    for (const Object* coin : coins) {
        EXPECT_FLOAT_EQ(coin->world_position().y, 7.0f);
        EXPECT_LE(std::abs(coin->world_position().x), 4.5f - 0.3f);
    }
    const platform::engine::Vec3 first = coins[0]->world_position();
    mission.start_routine(mission.spawnCoins());
    m.h.seconds(2.0);
    EXPECT_EQ(coins[0]->world_position(), first) << "both coins in play: the burst placed nothing";
}
