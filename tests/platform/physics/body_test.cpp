/*
 * Checks how a Body and its object keep one pose between them. Each test builds its objects in a
 * Harness fixture, runs frames of one physics step each, and compares the result with values
 * worked out by hand from the step length. A dynamic body writes its motion back into the
 * placement, while a placement changed by code moves the body in turn. A kinematic body takes its
 * motion from the placement. Pusher and Slider act from on_physics_step, so their effect is
 * counted in steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "physics_test_support.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/world.hpp"
#include "support/harness.hpp"

using namespace platform::engine;
using namespace platform::physics;
using physics_test::steps;
using test_support::Harness;

namespace {

// 0.02 s, so 50 steps make one second.
constexpr float dt = Time::fixed_step;

/// Pushes its body with a force and a torque for a number of steps.
struct Pusher final : Behaviour {
    Pusher(Vec2 force_, float torque_, int steps_) : force(force_), torque(torque_), steps_left(steps_) {}
    Vec2 force;
    float torque;
    int steps_left;
    void on_physics_step() override {
        // The count is tested before it drops: with steps_left at 1 the first call pushes and
        // leaves 0, and the next call returns without pushing.
        if (steps_left-- <= 0) return;
        object().get<Body>()->add_force(force);
        object().get<Body>()->add_torque(torque);
    }
};

/// Moves its object by placement every step.
struct Slider final : Behaviour {
    explicit Slider(Vec3 per_step_) : per_step(per_step_) {}
    Vec3 per_step;
    void on_physics_step() override { object().placement.position = object().placement.position + per_step; }
};

// The tests keep the address of the returned object beyond the fixture, so the reference must stay
// good while the screen lives.
Object& add_ball(Screen& s, const char* name, Vec3 at, BodySettings settings, float radius = 0.25f) {
    Object& ball = s.add(name);
    ball.placement.position = at;
    ball.add<Body>(settings);
    ball.add<CircleCollider>(radius);
    return ball;
}

}  // namespace

TEST(PhysicsBody, FallsUnderGravityAndWritesItsPoseBackToItsObject) {
    // Box2D integrates velocity first, then position: after n steps the fall is g dt² n(n+1)/2.
    const int n = 50;
    // With n = 50 this is 9.81 * 0.0004 * 1275 = 5.003 m, a little more than the 4.905 m of the
    // continuous formula g t² / 2.
    const float fall = 9.81f * dt * dt * n * (n + 1) / 2.0f;
    struct Case {
        const char* name;
        bool under_turned_parent;
        float world_rotation;  // kept: nothing turns it
    };
    for (const Case c : {Case{"top level", false, 0.0f}, Case{"child of a moved, turned parent", true, 90.0f}}) {
        SCOPED_TRACE(c.name);
        Harness h;
        Object* ball = nullptr;
        h.fixture([&](Screen& s) {
            if (!c.under_turned_parent) {
                ball = &add_ball(s, "ball", {1.0f, 10.0f, 0.5f}, {});
                return;
            }
            Object& parent = s.add("parent");
            // Turned by 90 degrees, the child's local (1, 0) points along world y, so the ball
            // starts at (1, 10) as in the first case. Falling along world y is then a move along
            // the parent's local x, which the write-back has to convert.
            parent.placement = {.position = {1.0f, 9.0f, 0.0f}, .rotation = 90.0f};
            ball = &parent.add_child("ball");
            ball->placement.position = {1.0f, 0.0f, 0.5f};  // world (1, 10)
            ball->add<Body>();
            ball->add<CircleCollider>(0.25f);
        });
        steps(h, n);
        EXPECT_NEAR(ball->world_position().x, 1.0f, 1e-4f);
        EXPECT_NEAR(ball->world_position().y, 10.0f - fall, 1e-3f);
        EXPECT_NEAR(ball->world_position().z, 0.5f, 1e-6f);  // depth is the object's own
        EXPECT_NEAR(ball->world_rotation(), c.world_rotation, 1e-3f);
        EXPECT_NEAR(ball->get<Body>()->velocity().y, -9.81f * dt * n, 1e-3f);
        // One frame per step, and none run by the fixture, or the fall above would be computed for
        // the wrong n.
        EXPECT_EQ(h.engine.time().frame, static_cast<std::uint64_t>(n));
    }
}

TEST(PhysicsBody, WithoutGravityItsInitialVelocityCarriesItInAStraightLineSlowedOnlyByDrag) {
    struct Case {
        float drag;
        float speed_kept;  // after one second
    };
    // Box2D divides the velocity by 1 + dt * drag in each step: 1 / 1.01 to the 50th power keeps
    // about 0.608 of the speed.
    for (const Case c : {Case{0.0f, 1.0f}, Case{0.5f, std::pow(1.0f / (1.0f + dt * 0.5f), 50.0f)}}) {
        SCOPED_TRACE(c.drag);
        Harness h;
        Object* ball = nullptr;
        h.fixture([&](Screen& s) {
            ball = &add_ball(s, "ball", {0.0f, 0.0f, 0.0f},
                             {.gravity_scale = 0.0f, .linear_drag = c.drag, .initial_velocity = {3.0f, -4.0f}});
        });
        steps(h, 50);
        const Vec2 v = ball->get<Body>()->velocity();
        EXPECT_NEAR(v.x, 3.0f * c.speed_kept, 1e-4f);
        EXPECT_NEAR(v.y, -4.0f * c.speed_kept, 1e-4f);
        // Motion along (3, -4) keeps 4x + 3y at zero, whatever distance the drag allows.
        EXPECT_NEAR(ball->world_position().x * 4.0f + ball->world_position().y * 3.0f, 0.0f, 1e-4f);  // on the line
        // Without drag the distance is simply 3 m/s for one second; with drag it is shorter, so
        // just the line is checked.
        if (c.drag == 0.0f) {
            EXPECT_NEAR(ball->world_position().x, 3.0f, 1e-4f);
        }
    }
}

TEST(PhysicsBody, AForceMovesItsMassAndATorqueTurnsItEachForTheirStepOnly) {
    Harness h;
    Object* pushed = nullptr;
    Object* turned = nullptr;
    h.fixture([&](Screen& s) {
        pushed = &add_ball(s, "pushed", {-3.0f, 0.0f, 0.0f}, {.gravity_scale = 0.0f, .mass = 2.0f}, 0.5f);
        pushed->add<Pusher>(Vec2{4.0f, 0.0f}, 0.0f, 1);
        turned = &add_ball(s, "turned", {3.0f, 0.0f, 0.0f}, {.gravity_scale = 0.0f, .mass = 2.0f}, 0.5f);
        turned->add<Pusher>(Vec2{}, 1.0f, 1);
    });
    // The four steps after the push show that a force is not carried over: if it were, the speeds
    // below would be five times as high.
    steps(h, 5);  // pushed in the first step only
    const Body& p = *pushed->get<Body>();
    const Body& t = *turned->get<Body>();
    EXPECT_FLOAT_EQ(p.mass(), 2.0f);
    // 4 N on 2 kg for 0.02 s gives 0.04 m/s.
    EXPECT_NEAR(p.velocity().x, 4.0f / 2.0f * dt, 1e-6f);
    EXPECT_NEAR(p.angular_velocity(), 0.0f, 1e-6f);
    // A disc's inertia is m r² / 2 = 0.25 kg m², kept when the mass is set.
    const float spin = 1.0f / 0.25f * dt * 180.0f / std::numbers::pi_v<float>;
    EXPECT_NEAR(t.angular_velocity(), spin, 1e-4f);
    // The push counts from its own step on, so all five steps turn the disc: 4.58 * 0.1 s is about
    // 0.46 degrees.
    EXPECT_NEAR(turned->world_rotation(), spin * 5.0f * dt, 1e-3f);  // each step turns it by its new speed
    EXPECT_NEAR(t.velocity().x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned->world_position().x, 3.0f, 1e-6f);
}

TEST(PhysicsBody, ItsMassIsTheOneAskedForOrElseItsColliders) {
    const float disc = std::numbers::pi_v<float> * 0.25f;  // radius 0.5, density 1
    struct Case {
        float asked;
        float before;
        float after_second_collider;
    };
    // A mass of 0 asks for the colliders' own: 0.785 for one disc, 1.571 for two. An explicit 2
    // stays 2 however many colliders are added.
    for (const Case c : {Case{0.0f, disc, 2.0f * disc}, Case{2.0f, 2.0f, 2.0f}}) {
        SCOPED_TRACE(c.asked);
        Harness h;
        Object* ball = nullptr;
        h.fixture([&](Screen& s) { ball = &add_ball(s, "ball", {}, {.mass = c.asked}, 0.5f); });
        Body& body = *ball->get<Body>();
        EXPECT_NEAR(body.mass(), c.before, 1e-5f);
        ball->add<CircleCollider>(0.5f, ColliderSettings{.offset = {2.0f, 0.0f}});  // while live
        EXPECT_NEAR(body.mass(), c.after_second_collider, 1e-5f);
        // The second disc spans x from 1.5 to 2.5 and the first ends at 0.5, so a hit at 2.2
        // proves the new collider is in the world before any step has run.
        EXPECT_NE(World::of(h.engine).collider_at({2.2f, 0.0f}), nullptr);
    }
}

TEST(PhysicsBody, EachActivationPutsItWhereItsObjectIsWithItsInitialVelocity) {
    Harness h;
    Object* ball = nullptr;
    h.fixture([&](Screen& s) {
        ball = &add_ball(s, "ball", {0.0f, 0.0f, 0.0f}, {.gravity_scale = 0.0f, .initial_velocity = {0.0f, 5.0f}});
    });
    auto& world = World::of(h.engine);
    Body& body = *ball->get<Body>();
    steps(h, 10);
    // 5 m/s for 10 steps of 0.02 s is 1 m.
    EXPECT_NEAR(ball->world_position().y, 1.0f, 1e-4f);

    ball->set_active(false);
    EXPECT_FALSE(body.in_world());
    // Set while out of the world, this velocity must not survive: activation starts again from the
    // initial one.
    body.set_velocity({7.0f, 7.0f});
    ball->placement.position = {3.0f, 3.0f, 0.0f};
    steps(h, 5);
    EXPECT_EQ(ball->world_position(), (Vec3{3.0f, 3.0f, 0.0f}));  // out of the world: nothing moves it
    // The place where the ball was switched off no longer answers.
    EXPECT_EQ(world.collider_at({0.0f, 1.0f}), nullptr);

    ball->set_active(true);  // a pool shooting the ball again
    EXPECT_TRUE(body.in_world());
    // Asked before the next step, so activation itself has to place the body.
    EXPECT_EQ(world.collider_at({3.0f, 3.0f}), ball->get<Collider>());
    steps(h, 10);
    // The initial (0, 5) takes the ball from (3, 3) to (3, 4) in 0.2 s; a surviving (7, 7) would
    // have taken it to (4.4, 4.4).
    EXPECT_NEAR(ball->world_position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(ball->world_position().y, 4.0f, 1e-4f);
}

TEST(PhysicsBody, MovedByCodeItJumpsThereAndFliesOn) {
    Harness h;
    Object* ball = nullptr;
    h.fixture([&](Screen& s) {
        ball = &add_ball(s, "ball", {0.0f, 0.0f, 0.0f}, {.gravity_scale = 0.0f, .initial_velocity = {1.0f, 0.0f}});
    });
    steps(h, 5);
    ball->placement.position = {-10.0f, 2.0f, 0.0f};
    steps(h, 5);
    // The jump leaves the velocity alone: five steps at 1 m/s add 0.1, giving -9.9.
    EXPECT_NEAR(ball->world_position().x, -10.0f + 5.0f * dt, 1e-4f);
    EXPECT_NEAR(ball->world_position().y, 2.0f, 1e-6f);
}

TEST(PhysicsBody, AKinematicBodyFollowsItsPlacementAndPushesWhatItMeets) {
    Harness h;
    Object* keeper = nullptr;
    Object* ball = nullptr;
    h.fixture([&](Screen& s) {
        keeper = &s.add("keeper");
        keeper->add<Body>(BodySettings{.type = BodyType::kinematic});
        keeper->add<BoxCollider>(Vec2{1.0f, 1.0f});
        keeper->add<Slider>(Vec3{0.05f, 0.0f, 0.0f});  // 2.5 m/s
        ball = &add_ball(s, "ball", {2.0f, 0.0f, 0.0f}, {.gravity_scale = 0.0f});
    });
    steps(h, 50);
    EXPECT_NEAR(keeper->world_position().x, 2.5f, 1e-4f);  // its placement is its own
    // The keeper, 1 m wide and centred on 2.5, reaches x = 3, so the collider has moved along with
    // the placement.
    EXPECT_EQ(World::of(h.engine).collider_at({2.9f, 0.0f}), keeper->get<Collider>());
    // Touching, the ball's centre sits half the keeper's width plus its own radius ahead, at 3.25;
    // 0.02 is allowed for overlap in the contact.
    EXPECT_GT(ball->world_position().x, 2.5f + 0.5f + 0.25f - 0.02f);  // pushed ahead of it
    // The ball gains speed from the contact, so the keeper has to move through the world at about
    // 2.5 m/s instead of jumping from place to place.
    EXPECT_GT(ball->get<Body>()->velocity().x, 2.0f);
}
