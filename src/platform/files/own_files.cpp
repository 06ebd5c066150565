/*
 * Reads, appends to and replaces files without following a symbolic link at the last part of the
 * path. The opens themselves refuse a link through O_NOFOLLOW, so no gap lies between a check and
 * the use; the separate link tests only describe what is there. Failures come back as text in
 * `problem`. A replacement takes the real name only after its bytes are written and synced.
 */
#include "platform/files/own_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform::files {
namespace {

namespace fs = std::filesystem;

// O_NOFOLLOW gives ELOOP for a link, but so does a loop of links among the folders, hence the
// second test before blaming the file itself.
std::string reason(int error, const fs::path& path) {
    return error == ELOOP && is_link(path) ? "it is a symbolic link, not a file of the game's own" : std::strerror(error);
}

}  // namespace

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        // A signal came before any byte was written, so try again. A short write only shortens the
        // view: 4 of 10 bytes taken leaves 6 for the next round.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool is_link(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::symlink;
}

std::string stray_entry(const fs::path& path) {
    std::error_code error;
    switch (fs::symlink_status(path, error).type()) {
        // An entry whose status cannot be read has type none and gives the empty answer too.
        case fs::file_type::none:
        case fs::file_type::not_found:
        case fs::file_type::regular: return {};
        case fs::file_type::symlink: {
            const fs::path target = fs::read_symlink(path, error);
            return error ? "a symbolic link" : "a symbolic link to " + target.string();
        }
        case fs::file_type::directory: return "a folder";
        case fs::file_type::fifo: return "a FIFO";
        case fs::file_type::socket: return "a socket";
        case fs::file_type::block:
        case fs::file_type::character: return "a device";
        default: return "not a regular file";
    }
}

fs::path with_real_folder(const fs::path& path) {
    std::error_code error;
    // A bare name such as "save" has no parent, so the current folder is resolved instead.
    const fs::path folder = fs::canonical(path.has_parent_path() ? path.parent_path() : fs::path("."), error);
    return error ? path : folder / path.filename();
}

int open_to_append(const fs::path& path, std::string& problem) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) problem = reason(errno, path);
    return fd;
}

std::optional<std::string> read_file(const fs::path& path, std::string& problem) {
    problem.clear();
    // O_NONBLOCK keeps the open from hanging on a FIFO with no writer; the fstat below then turns
    // it away.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT) problem = reason(errno, path);
        return std::nullopt;
    }
    struct stat info {};
    std::string text;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = "it is not a regular file";
        ::close(fd);
        return std::nullopt;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) problem = std::strerror(errno);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // A read error part way drops the text gathered so far.
    if (!problem.empty()) return std::nullopt;
    return text;
}

bool replace_file(const fs::path& path, std::string_view bytes, std::string& problem) {
    const fs::path fresh = path.string() + ".new";
    // Left by a run cut short, or put there: removing a name never touches what a link names.
    if (::unlink(fresh.c_str()) != 0 && errno != ENOENT) {
        problem = fresh.string() + ": " + std::strerror(errno);
        return false;
    }
    const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = fresh.string() + ": " + std::strerror(errno);
        return false;
    }
    const bool written = write_all(fd, bytes) && ::fsync(fd) == 0;
    // Kept now because close may overwrite errno.
    const int write_error = errno;
    ::close(fd);
    if (!written || ::rename(fresh.c_str(), path.c_str()) != 0) {
        // A failed write or sync is reported against the new file, a failed rename against `path`.
        problem = (written ? path : fresh).string() + ": " + std::strerror(written ? errno : write_error);
        ::unlink(fresh.c_str());
        return false;
    }
    return true;
}

}  // namespace platform::files
