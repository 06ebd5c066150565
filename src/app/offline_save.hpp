#pragma once

#include <filesystem>

namespace app {

/// Sets the saved "ads" to 1 in the save of `data_folder` (both made when missing), so the menu
/// lets the player in without its connection check: for runs that must reach no server, such as
/// the build's own screenshots and the tests about other things. False when it cannot be saved.
bool skip_connection_check(const std::filesystem::path& data_folder);

}  // namespace app
