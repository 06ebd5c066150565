#pragma once

#include <SDL.h>

#include <array>
#include <filesystem>
#include <map>

namespace platform::input {

class Input;

/// Adds the mappings of a player's own controller database (SDL's gamecontrollerdb.txt lines,
/// one pad a line) to SDL's, for pads it does not know or maps wrongly: call it once the
/// gamepads have started, before the first events. A missing file adds nothing and says nothing;
/// one SDL cannot read gives a warning. Returns how many mappings were added or changed.
int add_gamepad_mappings(const std::filesystem::path& file);

/// The gamepads plugged in, through SDL's game-controller layer (its mapping database names
/// every pad's buttons alike). The d-pad and the A and B buttons act as the arrow keys, Return
/// and Escape; the left stick steers (its sideways position) and, pushed most of the way,
/// presses the arrow of its direction once, so it also moves the focus over the buttons.
class Gamepads {
public:
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    /// Takes the event when it is a gamepad's; false for every other event.
    bool handle(const SDL_Event& e, Input& input);

private:
    void open(int device_index);
    void close(SDL_JoystickID id);
    void stick(SDL_GameControllerAxis axis, float value, Input& input);

    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    std::array<int, 2> stick_direction_{};  ///< per axis: -1, 0 or 1, the arrow last pressed by the stick
};

}  // namespace platform::input
