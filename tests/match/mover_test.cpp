/*
 * Checks the sideways swerve that Mover gives a ball, by stepping the physics and reading the
 * body's velocity. Each ball weighs 1 kg and has no gravity, so its sideways speed is simply force
 * times the time pushed. The expected values allow two fixed steps of error, because a push can
 * begin or end a step away from its nominal time.
 */
#include <gtest/gtest.h>

#include "match/mover.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"
#include "support/harness.hpp"

using namespace platform::engine;
using netstop::Mover;
using platform::physics::Body;
using platform::physics::BodySettings;
using test_support::Harness;

namespace {

// Plain pointers to what the harness's screen holds, for use while that harness lives; body()
// needs an object that carries a Body.
struct Ball {
    Object* object = nullptr;
    Mover* mover = nullptr;
    Body& body() const { return *object->get<Body>(); }
};

/// A 1 kg ball without gravity, standing at x until its swerve moves it.
Ball add_ball(Harness& h, float x, Vec2 startWait, float curve, float force, float spin = 0.0f) {
    Ball ball;
    h.fixture([&](Screen& s) {
        ball.object = &s.add("qvk_ball");
        ball.object->placement.position = {x, 0.0f, 0.0f};
        ball.object->add<Body>(BodySettings{.gravity_scale = 0.0f});
        ball.object->add<platform::physics::CircleCollider>(0.35f);
        ball.mover = &ball.object->add<Mover>();
        ball.mover->startWait = startWait;
        // Equal ends turn the ranges into fixed times and a fixed force, so the expected speeds
        // can be worked out by hand.
        ball.mover->ballCurveTime = {curve, curve};
        ball.mover->ballCurveWait = {curve, curve};
        ball.mover->startForce = force;
        ball.mover->endForce = force;
        ball.mover->spin = spin;
    });
    return ball;
}

// One step of a 5 N push on 1 kg.
constexpr float step_of_push = 5.0f * Time::fixed_step;

}  // namespace

// A 5 N push starting at 0.1 s gives a speed of 2 by 0.5 s and 2.5 by 0.6 s, and the push back
// brings it to rest at 1.1 s. A ball exactly on the centre line goes toward negative x.
TEST(MoverSwerve, PushesTowardTheOtherSideOfTheCentreLineThenBackAsHardAndAsLong) {
    struct Case {
        float x;
        float first_push;  // sign
    };
    for (const Case c : {Case{0.0f, -1.0f}, Case{0.3f, -1.0f}, Case{-0.3f, 1.0f}}) {
        SCOPED_TRACE(c.x);
        Harness h;
        Ball ball = add_ball(h, c.x, {0.1f, 0.1f}, 0.5f, 5.0f, 0.2f);
        h.seconds(0.05);
        EXPECT_FLOAT_EQ(ball.body().velocity().x, 0.0f) << "the start wait";
        h.seconds(0.45);  // 0.4 s into the push
        EXPECT_NEAR(ball.body().velocity().x, c.first_push * 5.0f * 0.4f, 2 * step_of_push);
        h.seconds(0.9);  // pushed back as long, then left alone
        EXPECT_NEAR(ball.body().velocity().x, 0.0f, 2 * step_of_push);
        const float drift = ball.object->world_position().x - c.x;
        EXPECT_GT(drift * c.first_push, 0.5f) << "it swerved toward the other side";
        EXPECT_GT(ball.body().angular_velocity(), 0.0f) << "the spin turns it all along";
    }
}

// The 10 s curve keeps the first push from turning round during the test. After the second shot
// the old force acts for the 1 s start wait, taking the speed from 0 through -2.5 to -5; the new
// push then brings it back to -2.5 at 1.5 s.
TEST(MoverSwerve, AReusedBallIsPushedByTheForceItHadWhenItWasTakenOutOfPlay) {
    Harness h;
    Ball ball = add_ball(h, 1.0f, {0.1f, 0.1f}, 10.0f, 5.0f);
    h.seconds(0.5);
    ASSERT_LT(ball.body().velocity().x, 0.0f) << "pushed toward negative x";
    ball.object->set_active(false);  // in the goal mid-push

    // Shot again left of the centre, where its new push will go toward positive x.
    ball.mover->startWait = {1.0f, 1.0f};
    // Moved before it is activated, because its side of the centre line decides the direction of
    // the new push.
    ball.object->placement.position = {-1.0f, 0.0f, 0.0f};
    ball.object->set_active(true);
    h.seconds(0.5);
    EXPECT_NEAR(ball.body().velocity().x, -5.0f * 0.5f, 2 * step_of_push) << "the leftover push";
    h.seconds(1.0);
    EXPECT_NEAR(ball.body().velocity().x, -5.0f * 1.0f + 5.0f * 0.5f, 2 * step_of_push) << "its new push";
}
