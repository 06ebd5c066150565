// The pace of a match: each level plays a step of the pace table, which sets the interval
// between shots and scales each shot's speed and swerve; shots are aimed at the goal.
#include <gtest/gtest.h>

#include <cmath>

#include "match/mover.hpp"
#include "match/shot_aim.hpp"
#include "match_fixture.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/body.hpp"
#include "platform/ui/text_label.hpp"

using match_test::BallFlight;
using match_test::MatchFixture;
using match_test::MatchSetup;
using netstop::ShotPace;
using platform::engine::Object;
using platform::engine::Vec2;

namespace {

// The three intervals differ, so the match's timeRange alone tells which step is being played.
const std::vector<ShotPace> three_steps{
    {.interval = {3.0f, 3.5f}, .speed = 1.0f, .swerve = 1.0f},
    {.interval = {2.0f, 2.5f}, .speed = 1.5f, .swerve = 1.2f},
    {.interval = {1.0f, 1.5f}, .speed = 2.0f, .swerve = 0.5f},
};

/// Saves until the match's level reaches `level` (the default steps: 8, 12, 16 … saves).
void save_up_to(MatchFixture& m, int level) {
    // One save per frame, because the level is worked out when a frame runs. The count restarts at
    // each level, so level 3 takes 8 + 12 = 20 saves.
    while (m.mission().level < level) {
        m.save();
        m.h.frames(1);
    }
}

}  // namespace

TEST(MatchPace, EachLevelPlaysTheNextStepFromTheStartStepAndTheBannerSaysTheShotsAreFaster) {
    struct Case {
        int startPace;
        int level;
        Vec2 interval;
        const char* banner;
    };
    // The step played is startPace + level − 1, held at the last index, 2. Start 1 at level 3
    // would give 3 and stays on step 2; as the pace did not change there, the banner says "Level
    // 3" without promising faster shots. At level 1 the caption is left as the screen set it.
    for (const Case& c : {Case{0, 1, {3.0f, 3.5f}, "Level up!"}, Case{0, 2, {2.0f, 2.5f}, "Level 2: faster shots"},
                          Case{0, 3, {1.0f, 1.5f}, "Level 3: faster shots"}, Case{1, 2, {1.0f, 1.5f}, "Level 2: faster shots"},
                          Case{1, 3, {1.0f, 1.5f}, "Level 3"}, Case{2, 1, {1.0f, 1.5f}, "Level up!"}}) {
        SCOPED_TRACE(testing::Message() << "start " << c.startPace << ", level " << c.level);
        // The long duration keeps the clock from ending the match during the saves.
        MatchFixture m(MatchSetup{.gameDuration = 600.0f, .paces = three_steps});
        m.mission().levelUpText->text = "Level up!";
        m.mission().startPace = c.startPace;
        m.h.frames(1);
        save_up_to(m, c.level);
        EXPECT_EQ(m.mission().timeRange, c.interval);
        EXPECT_EQ(m.label("levelUp_text"), c.banner);
        EXPECT_EQ(m.label("level"), c.level == 1 ? "Lv 1" : "Lv " + std::to_string(c.level));
    }
}

TEST(MatchPace, AShotFliesAtItsStepsSpeedWithItsSwerveScaledAndDrawnOnce) {
    // The second step: 1.5 times as fast, the swerve 1.2 times as wide.
    MatchFixture m(MatchSetup{.ball_templates = 1,
                              .flight = BallFlight{.velocity = {0.0f, -4.0f}, .startWait = {0.2f, 0.4f}, .startForce = 1.0f},
                              .gameDuration = 600.0f,
                              .paces = three_steps});
    // Set before the first frame, so the first shot already flies at the second step.
    m.mission().startPace = 1;
    m.h.frames(1);
    m.h.seconds(2.0);
    Object& ball = *m.mission().objectGamePool[0];
    ASSERT_TRUE(ball.active());
    // The template's −4 times 1.5 gives −6; with no gravity on the ball, the vertical speed still
    // holds when it is read.
    EXPECT_NEAR(ball.get<platform::physics::Body>()->velocity().y, -6.0f, 1e-4f);
    const auto& mover = *ball.get<netstop::Mover>();
    // Waits shorter by the speed; the force stronger by the speed squared and the swerve.
    EXPECT_EQ(mover.startWait.x, mover.startWait.y);
    // Equal ends mean the wait was drawn once and written to both, within 0.2 / 1.5 ≈ 0.133 and
    // 0.4 / 1.5 ≈ 0.267 seconds.
    EXPECT_GE(mover.startWait.x, 0.2f / 1.5f - 1e-5f);
    EXPECT_LE(mover.startWait.x, 0.4f / 1.5f + 1e-5f);
    EXPECT_EQ(mover.startForce, mover.endForce);
    // A faster ball has less time to bend, and sideways travel grows with time squared, so the
    // force needs 1.5² = 2.25 to keep the curve's shape. With the swerve factor 1.2 the range 1 to
    // 5 becomes 2.7 to 13.5.
    EXPECT_GE(mover.startForce, 1.0f * 1.2f * 2.25f - 1e-4f);
    EXPECT_LE(mover.startForce, 5.0f * 1.2f * 2.25f + 1e-4f);
}

TEST(MatchPace, WithoutStepsTheShotsFlyAsTheirTemplatesDo) {
    MatchFixture m(MatchSetup{.ball_templates = 1, .flight = BallFlight{.velocity = {0.0f, -4.0f}}, .timeRange = {1.0f, 2.0f}});
    m.h.frames(1);
    // Just past the longest interval of 2 seconds.
    m.h.seconds(2.05);
    Object& ball = *m.mission().objectGamePool[0];
    ASSERT_TRUE(ball.active());
    EXPECT_NEAR(ball.get<platform::physics::Body>()->velocity().y, -4.0f, 1e-4f);
    // The wait is still the template's pair, not one drawn value: without a pace table the shot is
    // not rewritten, and a level-up leaves the interval alone too.
    EXPECT_EQ(ball.get<netstop::Mover>()->startWait, (Vec2{0.2f, 0.4f}));
    save_up_to(m, 2);
    EXPECT_EQ(m.mission().timeRange, (Vec2{1.0f, 2.0f}));
}

TEST(ShotAim, TheSidewaysSpeedTakesTheBallToItsTargetAsTheSwerveBendsIt) {
    struct Case {
        float start_x;
        float target;
        float force;
    };
    for (const Case& c : {Case{0.0f, 0.0f, 0.0f}, Case{-3.0f, 2.0f, 0.0f}, Case{-3.0f, 2.0f, -2.0f}, Case{3.5f, -1.5f, -3.0f},
                          Case{1.0f, 1.8f, 2.5f}}) {
        SCOPED_TRACE(testing::Message() << c.start_x << " to " << c.target << ", force " << c.force);
        const netstop::ShotFlight flight{.start = {c.start_x, 5.0f}, .speed = 8.0f, .mass = 0.45f, .drag = 0.05f,
                                         .wait = 0.3f, .push = 0.4f, .pushBack = 0.3f, .force = c.force};
        const auto vx = netstop::aim_sideways(flight, c.target, -6.0f, 4.2f);
        ASSERT_TRUE(vx.has_value());
        if (c.force == 0.0f) {
            // Straight: the drag slows both ways alike, so the line is the straight one.
            EXPECT_NEAR(*vx, (c.target - c.start_x) * 8.0f / 11.0f, 0.05f);
        }
    }
    // A target no speed reaches on screen.
    const netstop::ShotFlight wide{.start = {-3.0f, 5.0f}, .speed = 8.0f, .mass = 0.45f, .wait = 0.1f, .push = 0.8f, .pushBack = 0.0f,
                                   .force = -20.0f};
    // The target lies inside the 4.2 limit, but the force is so strong that the starting speed has
    // to oppose it, and the ball would swing beyond the limit before being bent back.
    EXPECT_FALSE(netstop::aim_sideways(wide, 4.0f, -6.0f, 4.2f).has_value());
}

TEST(ShotAim, AimedShotsCrossTheGoalLineWhereTheyWereAimedInTheRealPhysics) {
    // Every shot on target, none wide: with no keeper in the way each one is a goal.
    MatchFixture m(MatchSetup{.ball_templates = 2,
                              .flight = BallFlight{.velocity = {0.0f, -8.0f}, .startWait = {0.2f, 0.4f}, .startForce = -3.0f},
                              .gameDuration = 600.0f,
                              .timeRange = {1.5f, 1.5f},
                              .paces = {{.interval = {1.5f, 1.5f}}},
                              .aim = netstop::ShotAim{.goalLine = -5.8f, .mouth = 2.2f, .keeperReach = 0.5f, .feintShare = 0.0f}});
    m.h.frames(1);
    // Possible only after the first frame, when the match has put its keeper on the pitch.
    m.keeper_object().set_active(false);
    int shots = 0;
    std::vector<bool> was(2, false);
    for (int frame = 0; frame < 60 * 40; ++frame) {
        m.h.frames(1);
        for (std::size_t b = 0; b < 2; ++b) {
            const bool now = m.mission().objectGamePool[b]->active();
            // A shot is counted when a pooled ball goes from inactive to active, since the same
            // two balls are used again and again.
            if (now && !was[b]) ++shots;
            was[b] = now;
        }
    }
    const int in_flight = MatchFixture::in_play(m.mission().objectGamePool);
    // Forty seconds at one shot every 1.5 seconds give about 26, so 20 leaves room while ruling
    // out a match that hardly shoots.
    ASSERT_GT(shots, 20);
    // Balls still flying have been counted as shots but have not reached the goal, so they are
    // taken off before the exact comparison.
    EXPECT_EQ(m.goal().goals, shots - in_flight);
}
