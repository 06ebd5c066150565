#include "app/data_folder.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "app/folders.hpp"
#include "platform/store/sqlite_backend.hpp"

namespace app {

namespace {

/// Makes sure the save can live in the folder: it is there already as a file, or an empty one
/// can be made (SQLite starts a new database in an empty file). A link of the save's name, even
/// a dangling one, is left to the store, which sets it aside. False with the reason otherwise.
bool save_can_be_kept(const std::filesystem::path& folder, std::string& problem) {
    const std::filesystem::path save = folder / platform::store::SqliteBackend::file_name;
    std::error_code error;
    const auto type = std::filesystem::symlink_status(save, error).type();
    if (type == std::filesystem::file_type::regular || type == std::filesystem::file_type::symlink) return true;
    if (type != std::filesystem::file_type::not_found) {
        problem = "the save " + save.string() + " is not a file (move it away, or choose another folder with --data-dir)";
        return false;
    }
    const int fd = ::open(save.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = "cannot create the save in " + folder.string() + ": " + std::strerror(errno) + " (choose a folder you may write to with --data-dir)";
        return false;
    }
    ::close(fd);
    return true;
}

}  // namespace

std::optional<std::filesystem::path> prepare_data_folder(const std::filesystem::path& requested, std::string& problem) {
    const std::filesystem::path folder = requested.empty() ? data_folder() : requested;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        problem = "cannot create the data folder " + folder.string() + (error ? ": " + error.message() : "") +
                  " (choose another with --data-dir)";
        return std::nullopt;
    }
    if (!save_can_be_kept(folder, problem)) return std::nullopt;
    return folder;
}

}  // namespace app
