#pragma once

#include <string>
#include <string_view>

#include "app/script.hpp"

namespace app {

/// The commands that act as the player and look at the screen: `tap NAME` (the pointer goes
/// down and up at the centre of that active object), `pointer X Y` (canvas pixels, y down),
/// `key NAME` (an SDL key name: Escape, Return, F11 … pressed and let go), `key-down NAME` and
/// `key-up NAME` (a key held over the commands between), `window-focus lost|gained` (as when
/// another window comes to the front and back) and `screenshot PATH` (a PNG of the canvas as
/// drawn in the next frame).
ScriptCommands interaction_script_commands();

/// The player's tap on the active object of that name: the pointer goes down at its centre, a
/// frame runs, it comes up, another frame runs. Empty on success, else what went wrong.
std::string tap(ScriptContext& context, std::string_view name);

}  // namespace app
