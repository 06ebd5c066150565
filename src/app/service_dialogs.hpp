#pragma once

#include <string>
#include <string_view>

#include "app/script.hpp"

namespace app {

/// What a player does before pressing `target` when an outside service's dialog lies over the
/// screen: answers the consent question (Accept), and closes a full-screen ad or the house ad
/// once its close button has unlocked. Nothing when `target` is a control of that dialog
/// itself. Empty on success, else what went wrong (a close button that never unlocks).
std::string get_past_service_dialogs(ScriptContext& context, std::string_view target);

/// Whether such a dialog lies over the screen now (one `target` is not a control of).
bool service_dialog_over(const platform::engine::Engine& engine, std::string_view target);

}  // namespace app
