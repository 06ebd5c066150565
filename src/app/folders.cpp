#include "app/folders.hpp"

#include <cstdlib>

namespace app {

std::filesystem::path cache_folder() {
    // The base directory spec ignores a relative XDG_CACHE_HOME, and so do we.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && std::filesystem::path(cache).is_absolute()) {
        return std::filesystem::path(cache) / "parador";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : "/tmp") / ".cache" / "parador";
}

}  // namespace app
