#pragma once

#include <string>
#include <string_view>

#include "app/script.hpp"

namespace app {

/// What a player does before pressing `target` when outside services' dialogs lie over it:
/// answers each once, the one on top first (Accept for the consent question, Not now for the
/// rating, a full-screen ad's or the house ad's close button once it has unlocked), until none
/// covers it; a dialog `target` belongs to, and those under it, stay. Empty on success, else
/// what went wrong (a close button that never unlocks, a dialog that stays after its answer).
std::string get_past_service_dialogs(ScriptContext& context, std::string_view target);

/// Whether such a dialog lies over `target` now.
bool service_dialog_over(platform::engine::Engine& engine, std::string_view target);

}  // namespace app
