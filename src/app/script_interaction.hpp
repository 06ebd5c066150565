#pragma once

#include "app/script.hpp"

namespace app {

/// The commands that act as the player and look at the screen: `tap NAME` (the pointer goes
/// down and up at the centre of that active object), `pointer X Y` (canvas pixels, y down),
/// `key NAME` (an SDL key name: Escape, Return, F11 …) and `screenshot PATH` (a PNG of the
/// canvas as drawn in the next frame).
ScriptCommands interaction_script_commands();

}  // namespace app
