/*
 * Decides where a run keeps its files and brings an old log over to the state folder.
 * `run_folders` fills the four paths, and `log_file` and `settle_log` work from them. `settle_log`
 * has to run before the log is opened, since it does nothing once the state folder holds a log.
 */
#include "app/run_folders.hpp"

#include <system_error>

#include <fmt/format.h>

#include "app/folders.hpp"
#include "platform/log/log.hpp"

namespace app {
namespace {

constexpr const char* log_name = "parador.log";

/// The log's file names in a folder, newest first: parador.log, parador.1.log, parador.2.log.
std::filesystem::path rotated(const std::filesystem::path& folder, std::size_t index) {
    if (index == 0) return folder / log_name;
    const std::filesystem::path name = log_name;
    // Index 1 gives "parador" + ".1" + ".log".
    return folder / fmt::format("{}.{}{}", name.stem().string(), index, name.extension().string());
}

}  // namespace

RunFolders run_folders(const std::filesystem::path& requested, const std::filesystem::path& data) {
    // State equals data here, which also makes `settle_log` leave the log alone.
    if (!requested.empty()) return {data, data, data / "cache", data};
    return {data, config_folder(), cache_folder(), state_folder()};
}

std::filesystem::path log_file(const RunFolders& folders) { return folders.state / log_name; }

LogMove settle_log(const RunFolders& folders) {
    std::error_code error;
    std::filesystem::create_directories(folders.state, error);
    if (folders.state == folders.data || std::filesystem::exists(log_file(folders), error) ||
        !std::filesystem::exists(rotated(folders.data, 0), error)) {
        return {};
    }
    for (std::size_t index = 0; index < platform::log::Log::files_kept; ++index) {
        const std::filesystem::path old = rotated(folders.data, index);
        // A log that never rotated has no numbered files, so a missing one is skipped.
        if (!std::filesystem::exists(old, error)) continue;
        // Fails, among other cases, when the folders are on different file systems.
        std::filesystem::rename(old, rotated(folders.state, index), error);
        if (error) {
            return {fmt::format("The old log {} could not move to {} ({}); it stays where it is", old.string(),
                                folders.state.string(), error.message()),
                    true};
        }
    }
    return {fmt::format("The log moved from {} to {}, where logs now belong", folders.data.string(), folders.state.string())};
}

}  // namespace app
