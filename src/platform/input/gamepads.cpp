/*
 * Opens and closes controllers as SDL reports them, and turns their buttons and left stick into
 * the key and steer events that `Input` queues. `handle` is the way in: device events go on to
 * `open` and `close`, axis motion to `stick`. `pads_` owns the open controllers by joystick
 * instance id, while `stick_direction_` is one state shared by all pads.
 */
#include "platform/input/gamepads.hpp"
#include "platform/input/gamepad_mappings.hpp"

#include <cmath>

#include "platform/input/input.hpp"
#include "platform/log/log.hpp"

namespace platform::input {
namespace {

// SDL's axes run from -32768 to 32767, so a full push left comes out just below -1; `Input` clamps
// the steer.
constexpr float axis_range = 32767.0f;
constexpr float dead_zone = 0.2f;   ///< a stick at rest never stands exactly at 0
constexpr float arrow_push = 0.6f;  ///< how far the stick goes before it presses an arrow
// Lower than `arrow_push`, so that a stick trembling around 0.6 does not press again and again.
constexpr float arrow_release = 0.4f;

const char* key_of(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "Return";
        case SDL_CONTROLLER_BUTTON_B: return "Escape";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "Left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "Right";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "Up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "Down";
        // No key for this button; `handle` still takes its event.
        default: return nullptr;
    }
}

}  // namespace

int add_gamepad_mappings(const std::filesystem::path& file) {
    std::error_code error;
    // With `error` passed in, a path that cannot be examined does not throw but counts as missing.
    if (!std::filesystem::exists(file, error)) return 0;
    const int added = SDL_GameControllerAddMappingsFromFile(file.c_str());
    if (added < 0) {
        platform::log::warning("Cannot read the gamepad mappings in {0}: {1}", file.string(), SDL_GetError());
        return 0;
    }
    platform::log::info("Gamepad mappings from {0}: {1}", file.string(), added);
    return added;
}

Gamepads::Gamepads() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        platform::log::warning("Gamepads are not available: {0}", SDL_GetError());
        return;
    }
    // Tells the destructor that there is a start to undo; SDL counts the starts of a subsystem.
    started_ = true;
    // Pads already plugged in arrive as "added" events too.
}

Gamepads::~Gamepads() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
        // For an added pad `which` is a device index, for a removed one the instance id, hence the
        // different parameters of `open` and `close`.
        case SDL_CONTROLLERDEVICEADDED: open(e.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            close(e.cdevice.which);
            // Back to rest, so that the steer does not hang on the last motion of a pad that is
            // gone.
            input.queue_steer(0.0f);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const char* key = key_of(e.cbutton.button)) {
                e.type == SDL_CONTROLLERBUTTONDOWN ? input.queue_key({key}) : input.queue_key_up(key);
            }
            return true;
        case SDL_CONTROLLERAXISMOTION:
            stick(static_cast<SDL_GameControllerAxis>(e.caxis.axis), static_cast<float>(e.caxis.value) / axis_range, input);
            return true;
        default: return false;
    }
}

void Gamepads::open(int device_index) {
    SDL_GameController* pad = SDL_GameControllerOpen(device_index);
    if (!pad) {
        platform::log::warning("Cannot open gamepad {0}: {1}", device_index, SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (pads_.contains(id)) {
        // SDL counts the opens of a controller, so this gives back only the extra one and the
        // stored pointer stays valid.
        SDL_GameControllerClose(pad);  // the same pad, reported again
        return;
    }
    pads_[id] = pad;
    const char* name = SDL_GameControllerName(pad);
    platform::log::debug("Gamepad connected: {0}", name ? name : "unnamed");
}

void Gamepads::close(SDL_JoystickID id) {
    if (auto it = pads_.find(id); it != pads_.end()) {
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
    }
}

void Gamepads::stick(SDL_GameControllerAxis axis, float value, Input& input) {
    const bool sideways = axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (!sideways && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    if (sideways) input.queue_steer(std::abs(value) < dead_zone ? 0.0f : value);

    int& direction = stick_direction_[sideways ? 0 : 1];
    // Pushes of 0.7, 0.5, 0.7, 0.3 and 0.7 press the arrow at the first and the last only: 0.5
    // does not release it, 0.3 does.
    if (direction != 0 && std::abs(value) < arrow_release) direction = 0;
    if (direction != 0 || std::abs(value) < arrow_push) return;
    direction = value < 0.0f ? -1 : 1;
    const char* arrow = sideways ? (direction < 0 ? "Left" : "Right") : (direction < 0 ? "Up" : "Down");
    // A press without a hold: the keeper follows the stick's steer, not this arrow.
    input.queue_key({arrow});
    input.queue_key_up(arrow);
}

}  // namespace platform::input
