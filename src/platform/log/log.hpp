#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace spdlog {
class logger;
}

namespace platform::log {

enum class Level { debug, info, warning, error };

/// One line as it was logged, kept in memory when capture is on.
struct Line {
    Level level;
    std::string text;
};

/// The game's log: debug, info, warning and error lines to stderr (debug ones only when
/// verbose), optionally to a file that keeps every line, and optionally captured in memory.
/// Each line is one line on the terminal and in the file: control characters and bytes that
/// are not UTF-8 in it are written as `\xNN` (see `printable`); the capture keeps it as logged.
/// One log is installed at a time; the free functions below write to it (or straight to stderr
/// when none is installed).
class Log {
public:
    struct Options {
        bool to_stderr = true;
        bool capture = false;
        /// Empty: no file. The file takes debug lines too, and rotates at `file_limit` bytes:
        /// "parador.log" is moved to "parador.1.log" (the older one to "parador.2.log"), so
        /// three files at most are kept. It is never opened through a symbolic link: a link
        /// there leaves the log on the terminal only, with a line saying so.
        std::filesystem::path file;
        bool verbose = false;  ///< debug lines on stderr too
    };

    static constexpr std::size_t file_limit = 1024 * 1024;
    static constexpr std::size_t files_kept = 3;

    explicit Log(Options options);
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    /// Safe from any thread: libraries report from threads of their own (the audio device
    /// opens on one).
    void write(Level level, std::string_view text);

    /// Lines captured since the last clear (empty unless capture is on); read them while no
    /// other thread writes.
    const std::vector<Line>& lines() const { return captured_; }
    void clear() {
        const std::scoped_lock lock(mutex_);
        captured_.clear();
    }
    /// True when a captured line of that level equals the text.
    bool contains(Level level, std::string_view text) const;
    /// True when a captured line of that level contains the fragment.
    bool contains_fragment(Level level, std::string_view fragment) const;

    /// The installed log, or null.
    static Log* installed();

private:
    std::shared_ptr<spdlog::logger> logger_;
    bool capture_;
    mutable std::mutex mutex_;  ///< one line at a time into the sinks and the captured lines
    std::vector<Line> captured_;
    Log* previous_;
};

void write(Level level, std::string_view text);

template <typename... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::debug, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace platform::log
