#pragma once

#include <filesystem>

/// The player's folders for this game, by the XDG base-directory rules: each is
/// `$XDG_…_HOME/parador` when that variable holds an absolute path, otherwise under the home
/// folder ($HOME, or the account's home when unset). None is created here.
namespace app {

/// The save: $XDG_DATA_HOME/parador, or ~/.local/share/parador.
std::filesystem::path data_folder();
/// Throw-away files (the shared screenshot): $XDG_CACHE_HOME/parador, or ~/.cache/parador.
std::filesystem::path cache_folder();
/// The window's own settings and the player's gamepad mappings: $XDG_CONFIG_HOME/parador, or
/// ~/.config/parador.
std::filesystem::path config_folder();
/// The log: $XDG_STATE_HOME/parador, or ~/.local/state/parador.
std::filesystem::path state_folder();

}  // namespace app
