#pragma once

#include <filesystem>
#include <string>

namespace app {

/// Where one run of the game keeps each kind of file. With --data-dir every file it writes is
/// under that folder (the cache in its "cache" folder), so a test or a second profile touches
/// nothing of the player's; otherwise each kind has its XDG folder.
struct RunFolders {
    std::filesystem::path data;    ///< the save and the services' file
    std::filesystem::path config;  ///< window.conf, and the player's gamecontrollerdb.txt
    std::filesystem::path cache;   ///< throw-away files: the shared screenshot, downloaded pictures
    std::filesystem::path state;   ///< the log
    bool operator==(const RunFolders&) const = default;
};

/// The folders of a run whose data folder is `data` (prepared already): `requested` is the
/// --data-dir given, empty for none.
RunFolders run_folders(const std::filesystem::path& requested, const std::filesystem::path& data);

/// The log's file in the state folder.
std::filesystem::path log_file(const RunFolders& folders);

/// What `settle_log` did, for the log once it is open: no note when there was nothing to do.
struct LogMove {
    std::string note;
    bool failed = false;
};

/// Makes the state folder, and once moves the log that older versions kept beside the save
/// (with its rotated files) there, when the state folder has none yet.
LogMove settle_log(const RunFolders& folders);

}  // namespace app
