/*
 * Checks what the World finds at a point or along a ray, and that its answers keep up with objects
 * that move. The fixture tests share one set of overlapping colliders, built afresh for each test,
 * and tell them apart by layer mask. The later tests move objects, their parents or their place in
 * the tree, run a step so that the bodies catch up, and ask again at the old and new positions.
 * Fresh or reactivated colliders are found without waiting for a step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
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
using test_support::Harness;
using ::testing::ElementsAreArray;

namespace {

/// Three colliders over the origin on layers 0, 3 and 5 (the last a trigger area on a dynamic
/// body), one on layer 0 elsewhere, and a switched-off one over the origin.
class PhysicsQueries : public ::testing::Test {
protected:
    void SetUp() override {
        h.fixture([](Screen& s) {
            s.add("plain").add<BoxCollider>(Vec2{2.0f, 2.0f});
            // Upright around (0, 0.5), the box covers y from -1 to 2 but x just from -0.1 to 0.1,
            // so it can be hit above the plain box, which ends at y = 1.
            Object& turned = s.add("turned");  // a long thin box turned upright
            turned.placement = {.position = {0.0f, 0.5f, 0.0f}, .rotation = 90.0f};
            turned.add<BoxCollider>(Vec2{3.0f, 0.2f}, ColliderSettings{.layer = 3});
            Object& ball = s.add("ball");
            ball.add<Body>(BodySettings{.gravity_scale = 0.0f});
            // The offset moves the circle to x from -0.2 to 0.8: a point at 0.7 hits it and one at
            // -0.3 misses, which would be the other way round with the offset reversed.
            ball.add<CircleCollider>(0.5f, ColliderSettings{.is_trigger = true, .layer = 5, .offset = {0.3f, 0.0f}});
            s.add("far").placement.position = {10.0f, 0.0f, 0.0f};
            s.find_any("far")->add<CircleCollider>(1.0f);
            Object& off = s.add("off");
            // Large enough to cover (3, 3), about 4.24 from the origin, where no other collider
            // lies; a hit there would mean that switched-off objects are still found.
            off.add<CircleCollider>(5.0f);
            off.set_active(false);
        });
    }
    // Keeps the order in which the world returns the colliders, because the cases compare it too.
    std::vector<std::string> names_at(Vec2 point, LayerMask mask) {
        std::vector<std::string> names;
        for (Collider* c : World::of(h.engine).colliders_at(point, mask)) names.push_back(c->object().name());
        return names;
    }
    Harness h;
};

}  // namespace

TEST_F(PhysicsQueries, APointHitsTheCollidersOfTheMaskThatContainIt) {
    struct Case {
        Vec2 point;
        LayerMask mask;
        std::vector<std::string> hit;
    };
    // The first three cases ask at one point and change just the mask, so differences between
    // their results come from the layers alone.
    const Case cases[] = {
        {{0.1f, 0.0f}, all_layers, {"plain", "turned", "ball"}},  // in creation order
        {{0.1f, 0.0f}, layer_bit(3) | layer_bit(5), {"turned", "ball"}},
        {{0.1f, 0.0f}, layer_bit(1), {}},
        {{0.0f, 1.8f}, all_layers, {"turned"}},       // along the turned box only
        {{0.7f, 0.0f}, layer_bit(5), {"ball"}},       // the offset circle
        {{-0.3f, 0.0f}, layer_bit(5), {}},
        {{10.5f, 0.0f}, layer_bit(0), {"far"}},
        {{10.5f, 0.0f}, layer_bit(40), {}},           // no such layer
        {{3.0f, 3.0f}, all_layers, {}},               // only the switched-off one covers it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y << " mask " << c.mask);
        EXPECT_THAT(names_at(c.point, c.mask), ElementsAreArray(c.hit));
    }
    // Several colliders cover this point; the mask alone decides that the single answer is the
    // ball.
    EXPECT_EQ(World::of(h.engine).collider_at({0.1f, 0.0f}, layer_bit(5))->object().name(), "ball");
    // Finding nothing gives null, so callers have to test the result before using it.
    EXPECT_EQ(World::of(h.engine).collider_at({3.0f, 3.0f}), nullptr);
}

TEST_F(PhysicsQueries, ARayHitsWhereItCrossesThePlaneOfTheColliders) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        Vec3 origin;
        Vec3 direction;
        LayerMask mask;
        float max_distance;
        const char* hit;  // null: no hit
        Vec3 point;
        float distance;
    };
    // The colliders lie in the plane z = 0, so a ray meets them after -origin.z / direction.z
    // times its direction. For "slanting" that is 10 times (0.1, 0, -1), which leads from (9, 0,
    // 10) to (10, 0, 0) over a length of 10 * sqrt(1.01) = 10.04988. A direction of length 2 still
    // reports the real distance of 4, and a limit of 9.9 stops short of a plane 10 away.
    const Case cases[] = {
        {"straight down the view", {10.2f, 0.1f, 10.0f}, {0.0f, 0.0f, -1.0f}, all_layers, inf, "far", {10.2f, 0.1f, 0.0f}, 10.0f},
        {"slanting", {9.0f, 0.0f, 10.0f}, {0.1f, 0.0f, -1.0f}, all_layers, inf, "far", {10.0f, 0.0f, 0.0f}, 10.04988f},
        {"from behind the plane", {0.7f, 0.0f, -4.0f}, {0.0f, 0.0f, 2.0f}, layer_bit(5), inf, "ball", {0.7f, 0.0f, 0.0f}, 4.0f},
        {"by mask", {0.1f, 0.0f, 10.0f}, {0.0f, 0.0f, -1.0f}, layer_bit(3), inf, "turned", {0.1f, 0.0f, 0.0f}, 10.0f},
        {"masked out", {0.1f, 0.0f, 10.0f}, {0.0f, 0.0f, -1.0f}, layer_bit(7), inf, nullptr, {}, 0.0f},
        {"too short", {0.1f, 0.0f, 10.0f}, {0.0f, 0.0f, -1.0f}, all_layers, 9.9f, nullptr, {}, 0.0f},
        {"pointing away", {0.1f, 0.0f, 10.0f}, {0.0f, 0.0f, 1.0f}, all_layers, inf, nullptr, {}, 0.0f},
        {"parallel", {0.1f, 0.0f, 10.0f}, {1.0f, 0.0f, 0.0f}, all_layers, inf, nullptr, {}, 0.0f},
        {"onto empty ground", {5.0f, 5.0f, 10.0f}, {0.0f, 0.0f, -1.0f}, all_layers, inf, nullptr, {}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = World::of(h.engine).ray_cast(c.origin, c.direction, c.mask, c.max_distance);
        // A miss is an empty result with no point or distance to compare, so the remaining checks
        // are skipped.
        if (!c.hit) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        // ASSERT leaves the test here, since the lines below read through the optional.
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->object->name(), c.hit);
        EXPECT_EQ(hit->collider, hit->object->get<Collider>());
        EXPECT_NEAR(hit->point.x, c.point.x, 1e-5f);
        EXPECT_NEAR(hit->point.y, c.point.y, 1e-5f);
        // Compared exactly: the hit point must lie in the plane itself, while x and y may carry
        // rounding.
        EXPECT_EQ(hit->point.z, 0.0f);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    }
}

TEST_F(PhysicsQueries, HitTestsFollowABodyAfterTheStep) {
    Object& ball = *h.find("ball");
    ball.get<Body>()->set_velocity({50.0f, 0.0f});  // 1 m per step
    physics_test::steps(h, 3);
    // Three steps of 1 m carry the circle's centre from 0.3 to 3.3. The second check makes sure
    // that it left no trace at the start.
    EXPECT_THAT(names_at({3.3f, 0.0f}, layer_bit(5)), ElementsAreArray({"ball"}));
    EXPECT_THAT(names_at({0.3f, 0.0f}, layer_bit(5)), ::testing::IsEmpty());
}

TEST(PhysicsQueriesMoving, ACollidersStaticBodyFollowsItsObjectWhenCodeMovesItOrItsParent) {
    Harness h;
    Object* panel = nullptr;
    Object* area = nullptr;
    h.fixture([&](Screen& s) {
        panel = &s.add("panel");
        area = &panel->add_child("area");
        area->placement.position = {1.0f, 0.0f, 0.0f};
        // The area has no Body of its own, so what follows the object here is the static body
        // behind the collider.
        area->add<BoxCollider>(Vec2{0.5f, 0.5f}, ColliderSettings{.is_trigger = true});
    });
    const World& world = World::of(h.engine);
    auto found_at = [&](Vec2 point) { return world.collider_at(point) == area->get<Collider>(); };
    // No step has run yet: building the fixture is enough for the collider to be found.
    ASSERT_TRUE(found_at({1.0f, 0.0f}));

    area->placement.position = {3.0f, 0.0f, 0.0f};
    // The new placement reaches the world with this step, so the queries come after it.
    physics_test::steps(h);
    EXPECT_TRUE(found_at({3.0f, 0.0f}));
    EXPECT_FALSE(found_at({1.0f, 0.0f}));

    panel->placement.position = {0.0f, 5.0f, 0.0f};
    panel->placement.rotation = 90.0f;  // the area's offset turns with it
    physics_test::steps(h);
    // Turned by 90 degrees, the local offset (3, 0) becomes (0, 3), and the panel at (0, 5) puts
    // the area at (0, 8).
    EXPECT_TRUE(found_at({0.0f, 8.0f}));
    EXPECT_FALSE(found_at({3.0f, 0.0f}));
}

TEST(PhysicsQueriesMoving, ABodyFollowsItsObjectToANewParentAndWhereverItWasMovedWhileOutOfPlay) {
    Harness h;
    Object* left = nullptr;
    Object* right = nullptr;
    Object* area = nullptr;
    Object* ball = nullptr;
    h.fixture([&](Screen& s) {
        left = &s.add("left");
        right = &s.add("right");
        // The quarter turn maps a local (1, 0) to (0, 1) and (-1, 0) to (0, -1), so under this
        // parent the area belongs at (10, 1) and the ball at (10, -1).
        right->placement = {.position = {10.0f, 0.0f, 0.0f}, .rotation = 90.0f};
        area = &left->add_child("area");
        area->placement.position = {1.0f, 0.0f, 0.0f};
        area->add<BoxCollider>(Vec2{0.5f, 0.5f}, ColliderSettings{.is_trigger = true});
        ball = &left->add_child("ball");
        ball->placement.position = {-1.0f, 0.0f, 0.0f};
        ball->add<Body>(BodySettings{.gravity_scale = 0.0f});
        ball->add<CircleCollider>(0.25f);
    });
    const World& world = World::of(h.engine);
    auto at = [&](Vec2 point) { return world.collider_at(point); };
    ASSERT_EQ(at({1.0f, 0.0f}), area->get<Collider>());

    // Moved under another parent, keeping their local placements: they sit where that one puts them.
    area->set_parent(*right);
    // The ball has a dynamic body, so this also shows that its old pose does not pull the object
    // back from the new parent.
    ball->set_parent(*right);
    physics_test::steps(h);
    EXPECT_EQ(at({10.0f, 1.0f}), area->get<Collider>());
    EXPECT_EQ(at({10.0f, -1.0f}), ball->get<Collider>());
    EXPECT_EQ(at({1.0f, 0.0f}), nullptr);

    // Out of play while its parent moves, back in play where the parent took it.
    area->set_active(false);
    // The area is out of the world during this move and cannot follow it step by step; its
    // position has to be worked out anew on activation.
    right->placement.position = {-5.0f, 0.0f, 0.0f};
    physics_test::steps(h);
    area->set_active(true);
    // Asked before another step, so set_active alone must have put the body at the parent's new
    // place.
    EXPECT_EQ(at({-5.0f, 1.0f}), area->get<Collider>());
    // Further steps must not drag either object back to where its body was before the move.
    physics_test::steps(h, 5);
    EXPECT_EQ(at({-5.0f, 1.0f}), area->get<Collider>());
    EXPECT_EQ(at({-5.0f, -1.0f}), ball->get<Collider>());  // at rest, it stays with its parent
}

