/*
 * Checks how the keeper reacts to an object that touches it: a ball starts the glove animation and
 * a coin does not. The tests call the trigger handler directly, so no collider or physics contact
 * is involved, and the visitor's name is what tells the cases apart.
 */
#include <gtest/gtest.h>

#include "match/player_controller.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/animator.hpp"
#include "support/harness.hpp"

using namespace platform::engine;
using platform::render::AnimationClip;
using platform::render::Animator;

TEST(MatchSaveAnimation, ASavePlaysTheGlovesClipStoppedAndNothingElseDoes) {
    struct Case {
        const char* visitor;
        bool animated;
    };
    for (const Case c : {Case{"qvk_ball_0(Clone)", true}, Case{"qvk_coin(Clone)", false}}) {
        SCOPED_TRACE(c.visitor);
        test_support::Harness h;
        Animator* gloves = nullptr;
        netstop::PlayerController* keeper = nullptr;
        Object* visitor = nullptr;
        h.fixture([&](Screen& s) {
            Object& k = s.add("keeper");
            keeper = &k.add<netstop::PlayerController>();
            // The animator sits on a child object, so the keeper has to find it below itself.
            gloves = &k.add_child("glove").add<Animator>(std::vector<AnimationClip>{
                {.name = "stopped", .keys = {{.time = 0.0f}, {.time = 0.3f, .offset = {0.0f, 0.2f, 0.0f}}}}});
            visitor = &s.add(c.visitor);
        });
        h.frames(1);
        keeper->on_trigger_enter(*visitor);
        // An assertion, because the name is read through this pointer next.
        ASSERT_EQ(gloves->playing() != nullptr, c.animated);
        if (c.animated) {
            EXPECT_EQ(gloves->playing()->name, "stopped");
        }
    }
}

// The missing animator must not keep the save from being counted. This ball's name has neither a
// number nor "(Clone)", and it counts all the same.
TEST(MatchSaveAnimation, AKeeperWithoutGlovesStillCountsItsSaves) {
    test_support::Harness h;
    netstop::PlayerController* keeper = nullptr;
    Object* ball = nullptr;
    h.fixture([&](Screen& s) {
        keeper = &s.add("keeper").add<netstop::PlayerController>();
        ball = &s.add("qvk_ball");
    });
    keeper->on_trigger_enter(*ball);
    EXPECT_EQ(keeper->totalCollectedObjects, 1);
}
