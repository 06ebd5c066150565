#include "app/folders.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace app {
namespace {

constexpr const char* game_folder = "parador";

/// $HOME, or the account's home folder from the password database when HOME is unset or
/// empty; the current folder as a last resort, so a path always comes back.
std::filesystem::path home_folder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir && *account->pw_dir) return account->pw_dir;
    return std::filesystem::current_path();
}

/// The base folder named by `variable` when it is an absolute path (the rules say a relative
/// one is invalid and must be ignored), else `fallback` under the home folder.
std::filesystem::path base_folder(const char* variable, const char* fallback) {
    if (const char* value = std::getenv(variable); value && *value) {
        const std::filesystem::path given = value;
        if (given.is_absolute()) return given;
    }
    return home_folder() / fallback;
}

}  // namespace

std::filesystem::path data_folder() { return base_folder("XDG_DATA_HOME", ".local/share") / game_folder; }
std::filesystem::path cache_folder() { return base_folder("XDG_CACHE_HOME", ".cache") / game_folder; }
std::filesystem::path config_folder() { return base_folder("XDG_CONFIG_HOME", ".config") / game_folder; }
std::filesystem::path state_folder() { return base_folder("XDG_STATE_HOME", ".local/state") / game_folder; }

}  // namespace app
