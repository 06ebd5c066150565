/*
 * Steers the keeper by keys, stick and pointer in turn, and checks that losing the window focus
 * pauses the match. Input is queued and takes effect in the frames run afterwards, so each check
 * follows some frames. Keys and stick stay in force until released or set to zero.
 */
#include <gtest/gtest.h>

#include "framework/time_manager.hpp"
#include "match/pause_on_focus_loss.hpp"
#include "match_fixture.hpp"
#include "platform/input/input.hpp"

using match_test::MatchFixture;

// The fixture's keeper may stand 3.7 from the centre (see the pointer test); keys reach as far.
TEST(Keeper, KeysAndTheStickMoveItAsFarAsThePointerAndThePointerTakesOverWhenItMoves) {
    MatchFixture m;
    m.h.pointer(360.0f, 640.0f);
    m.h.frames(2);
    auto x = [&] { return m.keeper_object().world_position().x; };
    ASSERT_NEAR(x(), 0.0f, 1e-4f);

    m.h.input().queue_key({"Left"});
    m.h.frames(6);  // 0.1 s: on its way, not there yet
    // At 12 units a second, 0.1 s covers about 1.2 units, between the two limits.
    EXPECT_LT(x(), -0.5f);
    EXPECT_GT(x(), -3.7f);
    m.h.seconds(1.0);
    EXPECT_NEAR(x(), -3.7f, 1e-4f) << "the left edge of the reach";
    m.h.input().queue_key_up("Left");
    m.h.input().queue_key({"D"});
    m.h.seconds(1.0);
    EXPECT_NEAR(x(), 3.7f, 1e-4f) << "the right edge";
    m.h.input().queue_key({"A"});  // both ways at once: it stands
    m.h.frames(1);
    const float held = x();
    m.h.frames(10);
    EXPECT_FLOAT_EQ(x(), held);
    m.h.input().queue_key_up("A");
    m.h.input().queue_key_up("D");

    m.h.input().queue_steer(-0.5f);
    m.h.seconds(0.25);
    // Half the stick for 0.25 s moves the keeper 0.5 * 12 * 0.25 = 1.5 units, from 3.7 to about
    // 2.2.
    EXPECT_NEAR(x(), 3.7f - 0.5f * 12.0f * 0.25f, 0.2f) << "the stick steers at its share of the speed";
    m.h.input().queue_steer(0.0f);
    m.h.pointer(450.0f, 640.0f);
    m.h.frames(2);
    EXPECT_NEAR(x(), 1.125f, 1e-4f) << "the pointer moved: the keeper goes under it";
}

TEST(Keeper, LosingTheWindowFocusPausesTheMatchAndRegainingItDoesNotResume) {
    MatchFixture m;
    m.mission().object().add<netstop::PauseOnFocusLoss>();
    m.h.frames(2);
    ASSERT_FALSE(game_core::TimeManager::isPaused());
    m.h.input().queue_window_focus(false);
    m.h.frames(2);
    EXPECT_TRUE(game_core::TimeManager::isPaused());
    EXPECT_EQ(m.h.engine.time_scale(), 0.0f);
    m.h.input().queue_window_focus(true);
    m.h.frames(5);
    EXPECT_TRUE(game_core::TimeManager::isPaused()) << "only the player resumes";
    // The pause is set through static calls, so it is cleared before the test ends.
    game_core::TimeManager::isPaused(false);
}
