// The 3-2-1 that starts play: at the kick-off of a match and at every resume after a pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/time_manager.hpp"
#include "match_fixture.hpp"
#include "platform/engine/engine.hpp"

using game_core::TimeManager;
using match_test::BallFlight;
using match_test::MatchFixture;
using match_test::MatchSetup;

namespace {

MatchSetup counted_match() {
    return {.ball_templates = 1, .flight = BallFlight{.velocity = {}, .startWait = {100.0f, 100.0f}}, .countdown = true};
}

/// What the count shows, each change once ("" while hidden), over the next `frames` frames or
/// until it has shown a number and gone.
std::vector<std::string> count_over(MatchFixture& m, int frames) {
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
        const std::string now = m.shown("count") ? m.label("count") : "";
        if (seen.empty() || seen.back() != now) seen.push_back(now);
        if (now.empty() && seen.size() > 1) break;
        m.h.frames(1);
    }
    return seen;
}

}  // namespace

TEST(Countdown, TheKickOffCountsThreeTwoOneWhilePlayStandsThenTheClockAndTheShotsStart) {
    MatchFixture m(counted_match());
    m.h.frames(1);
    EXPECT_EQ(m.label("count"), "3");
    EXPECT_EQ(m.h.engine.time_scale(), 0.0f);
    // 0.8 s a number, in real time: the count is over in 2.4 s.
    EXPECT_EQ(count_over(m, 150), (std::vector<std::string>{"3", "2", "1", ""}));
    EXPECT_NEAR(m.h.engine.time().real_time, 2.4, 0.05);
    // Only the kick-off's own frame counted.
    EXPECT_NEAR(m.clock(), 30.0f, 0.02f) << "the clock stood through the count";
    EXPECT_EQ(MatchFixture::in_play(m.mission().objectGamePool), 0);
    m.h.frames(1);
    EXPECT_EQ(m.h.engine.time_scale(), 1.0f);
    // The first shot comes its wait after the count, not before.
    m.h.seconds(1.9);
    EXPECT_EQ(MatchFixture::in_play(m.mission().objectGamePool), 0);
    m.h.seconds(0.2);
    EXPECT_EQ(MatchFixture::in_play(m.mission().objectGamePool), 1);
    EXPECT_NEAR(m.clock(), 27.9f, 0.05f);
}

TEST(Countdown, AResumeCountsAgainAndAPauseInTheCountStartsItOver) {
    MatchFixture m(counted_match());
    count_over(m, 150);
    m.h.seconds(1.0);
    TimeManager::isPaused(true);
    m.h.frames(30);
    const float paused_at = m.clock();
    EXPECT_FALSE(m.shown("count"));

    TimeManager::isPaused(false);
    m.h.frames(1);
    EXPECT_FALSE(m.shown("pauseMenu"));
    EXPECT_EQ(m.label("count"), "3");
    EXPECT_EQ(count_over(m, 60), (std::vector<std::string>{"3", "2"})) << "0.8 s a number, in real time";
    // Paused again in the middle of the count: the count goes, and comes back from 3.
    TimeManager::isPaused(true);
    m.h.frames(1);
    EXPECT_FALSE(m.shown("count"));
    m.h.frames(60);
    TimeManager::isPaused(false);
    EXPECT_EQ(count_over(m, 150), (std::vector<std::string>{"", "3", "2", "1", ""}));
    EXPECT_FLOAT_EQ(m.clock(), paused_at) << "the clock stood through the pauses and the counts";
    m.h.seconds(1.0);
    EXPECT_NEAR(m.clock(), paused_at - 1.0f, 0.05f);
}

TEST(Countdown, WithoutACountPlayStartsAtOnce) {
    MatchFixture m(MatchSetup{.ball_templates = 1, .flight = BallFlight{.velocity = {}, .startWait = {100.0f, 100.0f}}});
    m.h.frames(1);
    EXPECT_EQ(m.h.engine.time_scale(), 1.0f);
    m.h.seconds(2.05);
    EXPECT_EQ(MatchFixture::in_play(m.mission().objectGamePool), 1);
}
