#pragma once

#include <filesystem>

namespace platform::input {

/// Adds the mappings of a player's own controller database (SDL's gamecontrollerdb.txt lines,
/// one pad a line) to SDL's, for pads it does not know or maps wrongly: call it once the
/// gamepads have started, before the first events. A missing file adds nothing and says nothing;
/// one SDL cannot read gives a warning. Returns how many mappings were added or changed.
int add_gamepad_mappings(const std::filesystem::path& file);

}  // namespace platform::input
