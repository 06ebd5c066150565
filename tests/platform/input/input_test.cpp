/*
 * Queues touches, keys, text, steering and focus changes into Input and checks what each frame
 * shows. Queued events take effect at begin_frame, which also clears what lasts a single frame,
 * such as presses and typed text. Held keys and touches carry over until they are released or the
 * window loses focus.
 */
#include <gtest/gtest.h>

#include "platform/input/input.hpp"

using platform::input::Input;
using platform::input::TouchPhase;

// The numbers 7 and 9 are finger ids, which tie later events to the same touch. The pointer
// follows finger 7, the first one down, throughout.
TEST(Input, TouchesGoThroughTheirPhasesAndTheFirstFingerDrivesThePointer) {
    Input input;
    input.queue_finger(7, {100, 200}, TouchPhase::began);
    input.begin_frame();
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::began);
    EXPECT_TRUE(input.primary_pressed());
    EXPECT_EQ(input.pointer(), (platform::engine::Vec2{100, 200}));

    input.queue_finger(9, {500, 500}, TouchPhase::began);  // a second finger leaves the pointer alone
    input.begin_frame();
    ASSERT_EQ(input.touches().size(), 2u);
    // Finger 7 sent nothing this frame, so its phase goes from began to stationary.
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::stationary);
    EXPECT_EQ(input.touches()[1].phase, TouchPhase::began);
    EXPECT_FALSE(input.primary_pressed());
    EXPECT_TRUE(input.primary_held());
    EXPECT_EQ(input.pointer(), (platform::engine::Vec2{100, 200}));

    input.queue_finger(7, {120, 210}, TouchPhase::moved);
    input.queue_finger(9, {500, 500}, TouchPhase::ended);
    input.begin_frame();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::moved);
    EXPECT_EQ(input.touches()[1].phase, TouchPhase::ended);
    EXPECT_EQ(input.pointer(), (platform::engine::Vec2{120, 210}));
    EXPECT_TRUE(input.primary_held());

    input.queue_finger(7, {120, 210}, TouchPhase::ended);
    input.begin_frame();
    // Finger 9 ended a frame earlier and is gone, while finger 7 stays listed for the frame in
    // which it ends.
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_TRUE(input.primary_released());
    EXPECT_FALSE(input.primary_held());
    input.begin_frame();
    EXPECT_TRUE(input.touches().empty());
    EXPECT_FALSE(input.primary_released());
}

TEST(Input, KeysAndTextLastOneFrame) {
    Input input;
    input.queue_key({"Escape"});
    input.queue_text("ã");
    // Two pieces queued before one frame are joined in order.
    input.queue_text("o");
    input.begin_frame();
    EXPECT_TRUE(input.key_pressed("Escape"));
    EXPECT_FALSE(input.key_pressed("Return"));
    EXPECT_EQ(input.text(), "ão");
    input.begin_frame();
    EXPECT_FALSE(input.key_pressed("Escape"));
    EXPECT_EQ(input.text(), "");
}

TEST(Input, LosingTheWindowLetsGoOfEverythingHeld) {
    Input input;
    input.queue_key({"Right"});
    input.queue_steer(0.8f);
    input.begin_frame();
    ASSERT_TRUE(input.key_held("Right"));
    // No key release or centred stick is queued: the loss of focus alone must clear both.
    input.queue_window_focus(false);
    input.begin_frame();
    EXPECT_TRUE(input.focus_lost());
    EXPECT_FALSE(input.key_held("Right"));
    EXPECT_EQ(input.steer(), 0.0f);
    input.queue_window_focus(true);
    input.begin_frame();
    EXPECT_FALSE(input.focus_lost());
}
