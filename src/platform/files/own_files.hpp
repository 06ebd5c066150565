#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The game's own files (the save, the services' file, the log, the window's settings, the shared
// picture) are opened without following a symbolic link: a link where one of them should be
// would have the game, which may run as root, write into whatever file it names.
namespace platform::files {

/// True when `path` itself is a symbolic link, dangling or not.
bool is_link(const std::filesystem::path& path);

/// What `path` holds when it is not a file of the game's own kind: "a symbolic link to X",
/// "a folder", "a FIFO" …; empty for a regular file or nothing at all.
std::string stray_entry(const std::filesystem::path& path);

/// `path` with its folder's symbolic links resolved (the last part is kept as it is), so that an
/// opener that refuses links anywhere in a path refuses only a link at the file itself. The path
/// unchanged when its folder cannot be resolved.
std::filesystem::path with_real_folder(const std::filesystem::path& path);

/// Opens `path` to append to, creating it (0644) when missing, never through a link: the file
/// descriptor, or -1 with `problem` set.
int open_to_append(const std::filesystem::path& path, std::string& problem);

/// The whole content of `path`, read without following a link; nothing when there is no file
/// (`problem` empty) or it cannot be read (`problem` says why: a link is one).
std::optional<std::string> read_file(const std::filesystem::path& path, std::string& problem);

/// Writes all of `bytes` to the file descriptor, going on after short writes; false (errno set)
/// when the system refuses.
bool write_all(int fd, std::string_view bytes);

/// Makes `bytes` the content of `path`: written to a new file "<path>.new" made exclusively (a
/// stale one, or a link of that name, is removed first), synced, then renamed over `path`, so a
/// cut-short write never leaves half a file and a link at `path` is replaced, never written
/// through. False with `problem` set when it cannot be done.
bool replace_file(const std::filesystem::path& path, std::string_view bytes, std::string& problem);

}  // namespace platform::files
