#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/script.hpp"
#include "platform/engine/math.hpp"

namespace platform::engine {
class Object;
}

namespace app {

/// The commands that act as the player and look at the screen: `tap NAME` (the pointer goes
/// down and up at the centre of that active object), `pointer X Y` (canvas pixels, y down),
/// `click X Y` (the pointer goes down and up there, whatever is under it), `key NAME` (an SDL key
/// name: Escape, Return, F11 … pressed and let go), `key-down NAME` and `key-up NAME` (a key held
/// over the commands between), `window-focus lost|gained` (as when another window comes to the
/// front and back) and `screenshot PATH` (a PNG of the canvas as drawn in the next frame).
ScriptCommands interaction_script_commands();

/// The player's click at a canvas point: the pointer goes there and down, a frame runs, it comes
/// up, another frame runs. Empty on success, else what went wrong.
std::string click(ScriptContext& context, platform::engine::Vec2 point);

/// The pointer goes down at the centre of `object`, a frame runs, `while_down` (if any) runs, it
/// comes up and another frame runs; whatever lies over the object takes the press. Empty on
/// success, else what went wrong.
std::string press(ScriptContext& context, const platform::engine::Object& object, const std::function<void()>& while_down = {});

/// The player's tap on the active object of that name, after getting past any outside
/// service's dialog over it (`get_past_service_dialogs`): the pointer goes down at its centre, a
/// frame runs, it comes up, another frame runs. Empty on success, else what went wrong.
std::string tap(ScriptContext& context, std::string_view name);

}  // namespace app
