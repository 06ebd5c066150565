/*
 * Checks that pointer presses and finger touches on a collider reach the object that owns it, for
 * the 2D and the 3D touch system. A shared helper builds a camera, one touch system and a target
 * with a recorder, and the tests then queue input, run frames and count what was recorded. Queued
 * input takes effect in a following frame, so a check placed before that frame would see nothing
 * new.
 */
#include <gtest/gtest.h>

#include "framework/touch_systems.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/camera.hpp"
#include "support/harness.hpp"
#include "support/touch_recorder.hpp"

using namespace game_core;
using platform::engine::Screen;
using platform::engine::Vec2;
using platform::engine::Vec3;
using platform::input::Input;
using platform::input::TouchPhase;
using test_support::Harness;
using test_support::TouchRecorder;

namespace {

constexpr Vec2 centre{360.0f, 640.0f};  // canvas pixels: world (0, 0) under a camera at the origin
constexpr Vec2 corner{10.0f, 10.0f};    // far from the target

// Works for a System type that has a touchInputMask member and can be added to an object. The
// returned reference points into the harness's current screen, so it must not outlive the harness
// or a change of screen.
template <typename System>
TouchRecorder& touch_scene(Harness& h, platform::physics::LayerMask mask = platform::physics::all_layers) {
    auto& screen = h.fixture([mask](Screen& s) {
        auto& camera = s.add("camera");
        camera.set_tag("MainCamera");
        camera.add<platform::render::Camera>(8.0f);
        s.add("touch").add<System>().touchInputMask = mask;
        auto& target = s.add("target");
        // Layer 3 lets a test shut the target out by passing a mask that lacks this bit, as
        // layer_bit(1) does.
        target.add<platform::physics::CircleCollider>(1.0f, platform::physics::ColliderSettings{.layer = 3});
        target.add<TouchRecorder>();
    });
    h.frames(2);  // cameras found, colliders in the world
    platform::engine::Object& target = *screen.find("target");
    return *target.get<TouchRecorder>();
}

}  // namespace

TEST(TouchSystem2D, APressOnAColliderSendsTouchBeganWithThePoint) {
    Harness h;
    TouchRecorder& target = touch_scene<TouchSystem2D>(h);
    auto& input = h.engine.service<Input>();
    // A miss comes first, to show that a press away from the target sends nothing and leaves hit
    // empty.
    input.queue_pointer(corner);
    input.queue_button(true);
    h.frames(1);
    EXPECT_TRUE(target.began.empty());
    EXPECT_FALSE(h.find("touch")->get<TouchSystem2D>()->hit.has_value());
    // The button must come up before it goes down again, or the second press would be the same one
    // still held. Release, move and press are all queued for a single frame.
    input.queue_button(false);
    input.queue_pointer(centre);
    input.queue_button(true);
    h.frames(1);
    ASSERT_EQ(target.began.size(), 1u);
    EXPECT_NEAR(target.began[0].x, 0.0f, 0.05f);
    EXPECT_NEAR(target.began[0].y, 0.0f, 0.05f);
    EXPECT_EQ(target.began[0].z, 0.0f);
    h.frames(3);  // holding the button is no new press
    EXPECT_EQ(target.began.size(), 1u);
}

// This is the same press at the centre that reaches the target under the default mask, so the mask
// alone accounts for the silence.
TEST(TouchSystem2D, IgnoresLayersOutsideItsMask) {
    Harness h;
    TouchRecorder& target = touch_scene<TouchSystem2D>(h, platform::physics::layer_bit(1));
    auto& input = h.engine.service<Input>();
    input.queue_pointer(centre);
    input.queue_button(true);
    h.frames(1);
    EXPECT_TRUE(target.began.empty());
}

TEST(TouchSystems, CountTouchPhasesDifferently) {
    struct Case {
        const char* what;
        bool three_d;
        std::size_t after_resting_three_frames;
    };
    // A finger resting on the object: the 3D system touches it every frame, the 2D one once.
    for (const Case c : {Case{"2D", false, 1}, Case{"3D", true, 4}}) {
        SCOPED_TRACE(c.what);
        Harness h;
        TouchRecorder& target = c.three_d ? touch_scene<TouchSystem3D>(h) : touch_scene<TouchSystem2D>(h);
        auto& input = h.engine.service<Input>();
        // The same finger id is used throughout, so the later stationary reports continue this
        // touch and do not start another.
        input.queue_finger(7, centre, TouchPhase::began);
        h.frames(1);
        // With the began frame this makes four frames on the target: the 3D system counts 1 + 3 =
        // 4, the 2D system stays at 1.
        for (int i = 0; i < 3; ++i) {
            input.queue_finger(7, centre, TouchPhase::stationary);
            h.frames(1);
        }
        // The first finger also drives the pointer, so its press may arrive by both paths.
        EXPECT_GE(target.began.size(), c.after_resting_three_frames);
        // The upper bound leaves room for one extra press from the pointer: 1 to 2 for 2D, 4 to 5
        // for 3D. The ranges do not overlap, so a system counting the other way would fail.
        EXPECT_LE(target.began.size(), c.after_resting_three_frames + 1);
    }
}
