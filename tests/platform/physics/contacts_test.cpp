#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "physics_test_support.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/world.hpp"
#include "support/harness.hpp"

using namespace platform::engine;
using namespace platform::physics;
using physics_test::Contact;
using physics_test::ContactJournal;
using physics_test::lines;
using physics_test::steps;
using test_support::Harness;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

constexpr float step_seconds = Time::fixed_step;

/// A trigger area, as the goal and the stopping areas are: a static object with a sensor box.
Object& add_area(Screen& s, const char* name, Vec3 at, Vec2 size, std::vector<Contact>* journal) {
    Object& area = s.add(name);
    area.placement.position = at;
    area.add<BoxCollider>(size, ColliderSettings{.is_trigger = true});
    area.add<ContactJournal>(journal);
    return area;
}

/// A ball flying without gravity.
Object& add_moving_ball(Screen& s, const char* name, Vec3 at, Vec2 velocity, std::vector<Contact>* journal,
                 float radius = 0.25f) {
    Object& ball = s.add(name);
    ball.placement.position = at;
    ball.add<Body>(BodySettings{.gravity_scale = 0.0f, .initial_velocity = velocity});
    ball.add<CircleCollider>(radius);
    ball.add<ContactJournal>(journal);
    return ball;
}

/// Destroys its object in its first frame, switching it off first if asked.
struct Doom final : Behaviour {
    explicit Doom(bool deactivate_first_) : deactivate_first(deactivate_first_) {}
    bool deactivate_first;
    void on_frame() override {
        if (deactivate_first) object().set_active(false);
        object().destroy();
    }
};

/// Takes every object that enters its area out of play, as the goal does.
struct TakeOutOfPlay final : Behaviour {
    void on_trigger_enter(Object& other) override { other.set_active(false); }
};

}  // namespace

TEST(PhysicsContacts, ATriggerAreaTellsBothObjectsOfEnterThenExitAfterTheStep) {
    std::vector<Contact> journal;
    Harness h;
    Object* ball = nullptr;
    h.fixture([&](Screen& s) {
        add_area(s, "area", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f}, &journal);
        ball = &add_moving_ball(s, "ball", {-2.0f, 0.0f, 0.0f}, {5.0f, 0.0f}, &journal);
    });
    std::vector<float> enter_at;
    for (int i = 0; i < 40; ++i) {
        const std::size_t before = journal.size();
        steps(h);
        for (std::size_t j = before; j < journal.size(); ++j) {
            // Delivered after the step: the hooks see the ball where this step left it.
            SCOPED_TRACE(journal[j].line);
            if (!journal[j].line.starts_with("area ")) continue;
            EXPECT_EQ(journal[j].other_position, ball->world_position());
            if (journal[j].line == "area enter ball") enter_at.push_back(journal[j].other_position.x);
        }
    }
    ASSERT_EQ(journal.size(), 4u);
    EXPECT_THAT(lines({journal.begin(), journal.begin() + 2}), UnorderedElementsAre("area enter ball", "ball enter area"));
    EXPECT_THAT(lines({journal.begin() + 2, journal.end()}), UnorderedElementsAre("area exit ball", "ball exit area"));
    // The touch begins at x = -1.25; Box2D reports it by the end of the following step.
    ASSERT_EQ(enter_at.size(), 1u);
    EXPECT_GE(enter_at[0], -1.25f - 0.01f);
    EXPECT_LE(enter_at[0], -1.25f + 2.0f * 5.0f * step_seconds + 1e-4f);
}

TEST(PhysicsContacts, TwoBallsEnteringOneTriggerInOneStepBothArrive) {
    std::vector<Contact> journal;
    Harness h;
    Object* left = nullptr;
    Object* right = nullptr;
    h.fixture([&](Screen& s) {
        add_area(s, "goal", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f}, &journal).add<TakeOutOfPlay>();
        left = &add_moving_ball(s, "left", {-2.0f, 0.0f, 0.0f}, {5.0f, 0.0f}, &journal);
        right = &add_moving_ball(s, "right", {2.0f, 0.0f, 0.0f}, {-5.0f, 0.0f}, &journal);
    });
    for (int i = 0; i < 20 && journal.empty(); ++i) steps(h);
    // The first ball taken out of play does not swallow the second; each then leaves the area.
    EXPECT_THAT(lines(journal), ::testing::IsSupersetOf({"goal enter left", "goal enter right"}));
    EXPECT_FALSE(left->active());
    EXPECT_FALSE(right->active());
    EXPECT_THAT(lines(journal), ::testing::Contains("goal exit left"));
    EXPECT_THAT(lines(journal), ::testing::Contains("goal exit right"));
}

TEST(PhysicsContacts, AFastBallIsSeenByATriggerDeeperThanItsTravelInOneStep) {
    // 50 m/s covers 1 m per step; the area is 1.2 m deep. Box2D does not sweep trigger areas,
    // so this depth is what makes every start position safe.
    for (const float start : {-5.0f, -4.75f, -4.5f, -4.25f, -4.1f}) {
        SCOPED_TRACE(start);
        std::vector<Contact> journal;
        Harness h;
        h.fixture([&](Screen& s) {
            add_area(s, "area", {0.0f, 0.0f, 0.0f}, {1.2f, 4.0f}, &journal);
            add_moving_ball(s, "ball", {start, 0.0f, 0.0f}, {50.0f, 0.0f}, &journal, 0.05f);
        });
        steps(h, 20);
        EXPECT_EQ(std::ranges::count(lines(journal), "area enter ball"), 1);
        EXPECT_EQ(std::ranges::count(lines(journal), "area exit ball"), 1);
    }
}

TEST(PhysicsContacts, DeactivatingEitherSideEndsTheContactAndReactivatingBringsItBack) {
    for (const char* switched : {"ball", "area"}) {
        SCOPED_TRACE(switched);
        const std::string other = std::string(switched) == "ball" ? "area" : "ball";
        std::vector<Contact> journal;
        Harness h;
        Object* ball = nullptr;
        h.fixture([&](Screen& s) {
            add_area(s, "area", {0.0f, 0.0f, 0.0f}, {4.0f, 4.0f}, &journal);
            ball = &add_moving_ball(s, "ball", {0.0f, 0.0f, 0.0f}, {0.5f, 0.0f}, &journal);
        });
        steps(h, 2);
        ASSERT_THAT(lines(journal), UnorderedElementsAre("area enter ball", "ball enter area"));
        journal.clear();

        Object& target = *h.engine.find(switched);
        target.set_active(false);
        const float x = ball->world_position().x;
        steps(h, 10);
        // Only the side still in play hears of it; the ball's body stands still meanwhile.
        EXPECT_THAT(lines(journal), ElementsAre(other + " exit " + switched));
        EXPECT_EQ(World::of(h.engine).collider_at({x, 0.0f}) == ball->get<Collider>(), other == "ball");
        if (std::string(switched) == "ball") {
            EXPECT_EQ(ball->world_position().x, x);
        }
        journal.clear();

        target.set_active(true);
        steps(h, 2);
        EXPECT_THAT(lines(journal), UnorderedElementsAre("area enter ball", "ball enter area"));
        EXPECT_GT(ball->world_position().x, x);
    }
}

TEST(PhysicsContacts, DestroyingAnObjectMidContactIsSafe) {
    struct Case {
        const char* name;
        const char* doomed;
        bool deactivate_first;
    };
    for (const Case c : {Case{"ball destroyed", "ball", false}, Case{"ball switched off, then destroyed", "ball", true},
                         Case{"area destroyed", "area", false}}) {
        SCOPED_TRACE(c.name);
        std::vector<Contact> journal;
        Harness h;
        h.fixture([&](Screen& s) {
            add_area(s, "area", {0.0f, 0.0f, 0.0f}, {4.0f, 4.0f}, &journal);
            add_moving_ball(s, "ball", {0.0f, 0.0f, 0.0f}, {0.5f, 0.0f}, &journal);
            add_moving_ball(s, "later", {-6.0f, 0.0f, 0.0f}, {5.0f, 0.0f}, &journal);
        });
        steps(h, 2);
        journal.clear();
        Object& doomed = *h.engine.find(c.doomed);
        const Collider* doomed_collider = doomed.get<Collider>();
        // After this frame's step: a deactivation's exit would wait for the next step, but the
        // object is gone by then.
        doomed.add<Doom>(c.deactivate_first);
        steps(h, 1);
        EXPECT_EQ(h.engine.find_any(c.doomed), nullptr);
        steps(h, 60);  // the world goes on: the late ball still meets what is left
        EXPECT_THAT(World::of(h.engine).colliders_at({0.0f, 0.0f}), ::testing::Not(::testing::Contains(doomed_collider)));
        EXPECT_FALSE(journal.empty());
        for (const std::string& line : lines(journal)) EXPECT_EQ(line.find(c.doomed), std::string::npos) << line;
    }
}

TEST(PhysicsContacts, TwoSolidBodiesMeetingBothHearOfTheCollisionOnce) {
    std::vector<Contact> journal;
    Harness h;
    Object* ball = nullptr;
    h.fixture([&](Screen& s) {
        Object& floor = s.add("floor");
        floor.add<BoxCollider>(Vec2{10.0f, 1.0f});
        floor.add<ContactJournal>(&journal);
        ball = &s.add("ball");
        ball->placement.position = {0.0f, 2.0f, 0.0f};
        ball->add<Body>();
        ball->add<CircleCollider>(0.25f);
        ball->add<ContactJournal>(&journal);
    });
    steps(h, 100);
    EXPECT_THAT(lines(journal), UnorderedElementsAre("floor collision ball", "ball collision floor"));
    EXPECT_NEAR(ball->world_position().y, 0.5f + 0.25f, 0.02f);  // resting on it
}
