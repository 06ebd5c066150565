/*
 * Feeds hand-made SDL controller events to Gamepads, with no pad attached, and checks which keys
 * and what steering Input then reports. Events are handled first and become visible at the next
 * begin_frame, so each step queues, begins a frame and then looks. The second test adds mappings
 * from a file and asks SDL itself whether it knows the pad.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/input/gamepad_mappings.hpp"
#include "platform/input/gamepads.hpp"
#include "platform/input/input.hpp"
#include "support/run_program.hpp"

using platform::input::add_gamepad_mappings;
using platform::input::Gamepads;
using platform::input::Input;

namespace {

// The argument is the button's number and not the device id that SDL's own field of that name
// holds.
SDL_Event button(Uint8 which, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = which;
    return e;
}

// Values run from -32768 to 32767; negative is left or up, positive right or down.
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
    // Past the dead zone the raw value is divided by 32767, giving about -0.732; the dead zone is
    // not subtracted.
    pads.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, -24000), input);
    input.begin_frame();
    EXPECT_NEAR(input.steer(), -24000.0f / 32767.0f, 1e-4f);
    EXPECT_TRUE(input.key_pressed("Left")) << "pushed far: one arrow press, for the focus";
    // A push of the stick is a press without a hold, unlike the d-pad above, which holds the key
    // until its release.
    EXPECT_FALSE(input.key_held("Left"));
    pads.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, -30000), input);
    input.begin_frame();
    EXPECT_FALSE(input.key_pressed("Left")) << "once per push";
    // Both axes change before one begin_frame, so the return to the centre and the new push
    // downwards show in the same frame.
    pads.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, 0), input);
    pads.handle(axis(SDL_CONTROLLER_AXIS_LEFTY, 30000), input);
    input.begin_frame();
    EXPECT_TRUE(input.key_pressed("Down"));
    EXPECT_EQ(input.steer(), 0.0f);

    SDL_Event other{};
    other.type = SDL_KEYDOWN;
    // False tells the caller that the event was not a gamepad's and is still open to others.
    EXPECT_FALSE(pads.handle(other, input));
}

// A player's own gamecontrollerdb.txt (the config folder's) names a pad SDL does not know.
TEST(Gamepads, APlayersControllerDatabaseAddsItsMappings) {
    Gamepads pads;  // the game-controller layer the mappings go to
    const std::string guid = "03000000fade0000cafe000000000000";  // no real pad's
    const std::string mapping = guid + ",Keeper Test Pad,a:b0,b:b1,dpleft:h0.8,dpright:h0.2,leftx:a0,lefty:a1,platform:Linux,";
    struct Case {
        std::string what;
        std::optional<std::string> file;  ///< nullopt: no file
        int added;
    };
    // The case with the mapping comes last, and the lookup after the loop depends on it having
    // been added. Each case has its own folder, so no file is left over from the one before.
    const std::vector<Case> cases{
        {"no file: nothing added", std::nullopt, 0},
        {"a line that is no mapping: nothing added", "# my pads\nnot a mapping\n", 0},
        {"a mapping line, among comments", "# my pads\n" + mapping + "\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::TempDir config;
        const auto file = config.path() / "gamecontrollerdb.txt";
        if (c.file) config.write("gamecontrollerdb.txt", *c.file);
        EXPECT_EQ(add_gamepad_mappings(file), c.added);
    }
    char* known = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid.c_str()));
    ASSERT_NE(known, nullptr) << "SDL has no mapping for the pad after the file's was added";
    // EXPECT and not ASSERT, so a failure still reaches SDL_free: the string was allocated by SDL
    // and belongs to the caller.
    EXPECT_NE(std::string(known).find("Keeper Test Pad"), std::string::npos) << known;
    SDL_free(known);
}
