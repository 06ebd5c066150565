#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

/// The folder for the save and the log: the one asked for, or the player's data folder.
/// Creates it when missing, and an empty save in it when there is none (so a folder that
/// cannot hold a save, such as /proc, is refused before play); on failure returns nothing
/// and sets `problem`.
std::optional<std::filesystem::path> prepare_data_folder(const std::filesystem::path& requested, std::string& problem);

}  // namespace app
