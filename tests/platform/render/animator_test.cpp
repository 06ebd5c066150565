/*
 * Steps an engine through a test harness and checks where an animated object's placement and art
 * end up. Each test builds one object from a list of clips, sets a trigger by name or lets a
 * looping clip run, advances time, and compares the object with its rest state or with the peak of
 * the punch clip. Key values are relative to rest: offset and rotation are added, scale is
 * multiplied. build() has to come first, because the object and animator pointers are null until
 * then.
 */
#include <gtest/gtest.h>

#include "platform/render/animator.hpp"
#include "platform/render/sprite.hpp"
#include "support/harness.hpp"

using platform::engine::Object;
using platform::engine::Placement;
using platform::engine::Screen;
using platform::engine::Vec3;
using platform::render::AnimationClip;
using platform::render::Animator;
using platform::render::Sprite;
using test_support::Harness;

namespace {

/// Out to a peak at 0.1 s (shown in another picture from 0.05 s), back to the start at 0.2 s.
AnimationClip punch() {
    return {.name = "punch",
            .keys = {{.time = 0.0f},
                     {.time = 0.05f, .art = "flash"},
                     {.time = 0.1f, .offset = {0.0f, 1.0f, 0.0f}, .rotation = 10.0f, .scale = {2.0f, 2.0f, 1.0f}},
                     {.time = 0.2f}}};
}

/// Grows to twice its size and back, once a second.
AnimationClip breathe() {
    return {.name = "breathe",
            .keys = {{.time = 0.0f}, {.time = 0.5f, .scale = {2.0f, 2.0f, 1.0f}}, {.time = 1.0f}},
            .looping = true};
}

// Off the origin, turned and scaled, so that relative keys give other results than absolute ones:
// at the punch's peak y is 2 + 1 = 3, rotation 5 + 10 = 15 and scale 0.5 * 2 = 1.
const Placement rest{.position = {1.0f, 2.0f, 0.0f}, .rotation = 5.0f, .scale = {0.5f, 0.5f, 1.0f}};

struct Animated : ::testing::Test {
    Harness h;
    Object* glove = nullptr;
    Animator* animator = nullptr;

    // The clips are moved into the component, so the fixture callback can serve one call only. The
    // pointers are borrowed from the screen and looked up once the fixture is in place.
    void build(std::vector<AnimationClip> clips) {
        h.fixture([&](Screen& s) {
            Object& o = s.add("Glove");
            o.placement = rest;
            o.add<Sprite>("glove", platform::engine::Vec2{1.0f, 1.0f});
            o.add<Animator>(std::move(clips));
        });
        glove = h.find("Glove");
        animator = glove->get<Animator>();
    }
    const std::string& art() const { return glove->get<Sprite>()->art; }
    // Compares without tolerance: a clip that ends or is stopped has to put the exact rest values
    // back, not come close to them.
    void expect_at_rest() const {
        EXPECT_EQ(glove->placement.position, rest.position);
        EXPECT_EQ(glove->placement.rotation, rest.rotation);
        EXPECT_EQ(glove->placement.scale, rest.scale);
        EXPECT_EQ(art(), "glove");
    }
    // The tolerances leave room for a last frame that does not land exactly on the key at 0.1 s.
    void expect_at_peak() const {
        EXPECT_NEAR(glove->placement.position.y, 3.0f, 0.1f);
        EXPECT_NEAR(glove->placement.rotation, 15.0f, 1.0f);
        EXPECT_NEAR(glove->placement.scale.x, 1.0f, 0.05f);  // twice the rest scale
        EXPECT_EQ(art(), "flash");
    }
};

TEST_F(Animated, ATriggerPlaysItsClipOnceThenTheObjectIsBackAtRest) {
    build({punch()});
    // A clip that does not loop must not start by itself, however many frames pass.
    h.frames(3);
    expect_at_rest();
    EXPECT_EQ(animator->playing(), nullptr);

    animator->set_trigger("punch");
    ASSERT_NE(animator->playing(), nullptr);
    EXPECT_EQ(animator->playing()->name, "punch");
    h.seconds(0.1);
    expect_at_peak();
    h.seconds(0.15);
    expect_at_rest();
    EXPECT_EQ(animator->playing(), nullptr);
}

TEST_F(Animated, ASecondTriggerRestartsTheClipAndRestStaysWhereItWas) {
    build({punch()});
    animator->set_trigger("punch");
    // On the way back from the peak, so the object is off rest when the second trigger comes.
    // Taking that placement as the new rest would shift the later peak and the final position.
    h.seconds(0.15);
    animator->set_trigger("punch");
    EXPECT_FLOAT_EQ(animator->clip_time(), 0.0f);
    EXPECT_EQ(glove->placement.position, rest.position);
    h.seconds(0.1);
    expect_at_peak();  // the restarted clip, not the end of the first one
    h.seconds(0.15);
    expect_at_rest();
}

TEST_F(Animated, ALoopingClipPlaysFromActivationForEver) {
    build({punch(), breathe()});
    ASSERT_NE(animator->playing(), nullptr);
    EXPECT_EQ(animator->playing()->name, "breathe");
    struct Probe {
        double after;
        float scale;  ///< times the rest scale
    };
    // The waits add up: the probes look at 0.5, 1.0, 1.25, 1.5 and 3.5 s, and 3.5 s is again the
    // middle of a one-second round.
    for (const Probe& p : {Probe{0.5, 2.0f}, Probe{0.5, 1.0f}, Probe{0.25, 1.5f}, Probe{0.25, 2.0f}, Probe{2.0, 2.0f}}) {
        h.seconds(p.after);
        SCOPED_TRACE(h.engine.time().game_time);
        EXPECT_NEAR(glove->placement.scale.x / rest.scale.x, p.scale, 0.08f);
    }
    // A triggered clip interrupts the loop, which comes back once it has ended.
    animator->set_trigger("punch");
    // The loop was at twice the rest scale when the trigger came; the peak is still 0.5 * 2 = 1,
    // so the punch replaces the loop's scale and does not multiply it.
    h.seconds(0.1);
    expect_at_peak();
    h.seconds(0.15);
    ASSERT_NE(animator->playing(), nullptr);
    EXPECT_EQ(animator->playing()->name, "breathe");
    EXPECT_EQ(glove->placement.position, rest.position);
}

TEST_F(Animated, NoTimeScaleHoldsTheClipWhereItIs) {
    build({punch()});
    animator->set_trigger("punch");
    h.seconds(0.05);
    const Placement held = glove->placement;
    const float at = animator->clip_time();
    h.engine.set_time_scale(0.0f);
    h.frames(60);
    EXPECT_EQ(animator->clip_time(), at);
    EXPECT_EQ(glove->placement.position, held.position);
    EXPECT_EQ(glove->placement.scale, held.scale);
    h.engine.set_time_scale(1.0f);
    h.seconds(0.25);
    expect_at_rest();
}

TEST_F(Animated, DeactivationPutsTheObjectBackAtRest) {
    build({punch(), breathe()});
    animator->set_trigger("punch");
    // Between the change of picture and the peak, so both art and placement have something to
    // restore. No frame runs after the deactivation, which means set_active itself puts them back.
    h.seconds(0.08);
    glove->set_active(false);
    expect_at_rest();
    EXPECT_EQ(animator->playing(), nullptr);
    animator->set_trigger("punch");  // an inactive object stays at rest
    expect_at_rest();

    glove->set_active(true);
    ASSERT_NE(animator->playing(), nullptr);
    EXPECT_EQ(animator->playing()->name, "breathe");
    EXPECT_FLOAT_EQ(animator->clip_time(), 0.0f);
}

TEST_F(Animated, AnUnknownTriggerIsAWarningAndPlaysNothing) {
    build({punch()});
    animator->set_trigger("wave");
    EXPECT_EQ(animator->playing(), nullptr);
    EXPECT_TRUE(h.log.contains(platform::log::Level::warning, "The animator of \"Glove\" has no clip \"wave\""));
    expect_at_rest();
}

}  // namespace
