#pragma once

#include <filesystem>

namespace app {

/// The game's cache folder: $XDG_CACHE_HOME/parador, or ~/.cache/parador when that is not set.
std::filesystem::path cache_folder();

}  // namespace app
