#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/input/gamepads.hpp"
#include "platform/input/input.hpp"

using platform::input::Gamepads;
using platform::input::Input;

namespace {

SDL_Event button(Uint8 which, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = which;
    return e;
}

SDL_Event axis(Uint8 which, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = which;
    e.caxis.value = value;
    return e;
}

}  // namespace

TEST(Gamepads, ButtonsActAsKeysAndTheStickSteersAndPressesArrows) {
    Gamepads pads;
    Input input;
    EXPECT_TRUE(pads.handle(button(SDL_CONTROLLER_BUTTON_A, true), input));
    pads.handle(button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true), input);
    input.begin_frame();
    EXPECT_TRUE(input.key_pressed("Return"));
    EXPECT_TRUE(input.key_held("Left")) << "the d-pad steers the keeper as the arrow does";
    pads.handle(button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false), input);
    pads.handle(button(SDL_CONTROLLER_BUTTON_B, true), input);
    input.begin_frame();
    EXPECT_FALSE(input.key_held("Left"));
    EXPECT_TRUE(input.key_pressed("Escape"));

    pads.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, 3000), input);  // within the dead zone
    input.begin_frame();
    EXPECT_EQ(input.steer(), 0.0f);
    pads.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, -24000), input);
    input.begin_frame();
    EXPECT_NEAR(input.steer(), -24000.0f / 32767.0f, 1e-4f);
    EXPECT_TRUE(input.key_pressed("Left")) << "pushed far: one arrow press, for the focus";
    EXPECT_FALSE(input.key_held("Left"));
    pads.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, -30000), input);
    input.begin_frame();
    EXPECT_FALSE(input.key_pressed("Left")) << "once per push";
    pads.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, 0), input);
    pads.handle(axis(SDL_CONTROLLER_AXIS_LEFTY, 30000), input);
    input.begin_frame();
    EXPECT_TRUE(input.key_pressed("Down"));
    EXPECT_EQ(input.steer(), 0.0f);

    SDL_Event other{};
    other.type = SDL_KEYDOWN;
    EXPECT_FALSE(pads.handle(other, input));
}
