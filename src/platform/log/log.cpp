/*
 * Passes each line, under one mutex, to a spdlog logger built over the terminal and file sinks,
 * and keeps the raw text too when capture is on. A new log installs itself and remembers the one
 * before; its destructor puts that one back, so logs that overlap must end in the reverse order of
 * their making.
 */
#include "platform/log/log.hpp"

#include <algorithm>
#include <cstdio>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "platform/log/log_file.hpp"
#include "platform/log/printable.hpp"

namespace platform::log {
namespace {

Log* g_installed = nullptr;

spdlog::level::level_enum to_spdlog(Level level) {
    switch (level) {
        case Level::debug: return spdlog::level::debug;
        case Level::info: return spdlog::level::info;
        case Level::warning: return spdlog::level::warn;
        case Level::error: return spdlog::level::err;
    }
    // Reached only by a value outside the enum; as an error it passes the terminal's level filter.
    return spdlog::level::err;
}

// The views are of string literals and so end in a zero byte, which the free `write` relies on
// when it hands `data()` to a `%s`.
std::string_view level_name(Level level) {
    switch (level) {
        case Level::debug: return "debug";
        case Level::info: return "info";
        case Level::warning: return "warning";
        case Level::error: return "error";
    }
    return "error";
}

}  // namespace

Log::Log(Options options) : capture_(options.capture), previous_(g_installed) {
    std::vector<spdlog::sink_ptr> sinks;
    if (options.to_stderr) {
        // This sink takes no lock of its own; `mutex_` in `write` keeps lines from different
        // threads apart.
        auto terminal = std::make_shared<spdlog::sinks::stderr_sink_st>();
        terminal->set_level(options.verbose ? spdlog::level::debug : spdlog::level::info);
        sinks.push_back(std::move(terminal));
    }
    if (!options.file.empty()) {
        try {
            // The live file counts among those kept, so 3 kept means 2 backups.
            sinks.push_back(std::make_shared<LogFile>(options.file, file_limit, files_kept - 1));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "[error] cannot write the log file %s (%s); the game goes on, logging to the terminal only\n",
                         printable(options.file.string(), std::string_view::npos).c_str(), e.what());
        }
    }
    logger_ = std::make_shared<spdlog::logger>("parador", sinks.begin(), sinks.end());
    // spdlog loggers start at info, which would keep debug lines from the file; the terminal sink
    // does its own filtering.
    logger_->set_level(spdlog::level::debug);
    logger_->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    logger_->flush_on(spdlog::level::debug);
    g_installed = this;
}

Log::~Log() {
    logger_->flush();
    if (g_installed == this) g_installed = previous_;
}

void Log::write(Level level, std::string_view text) {
    // One line each on the terminal and in the file: a line break or another control character
    // from outside text (a folder's name, a server's answer) shows escaped, as the script's
    // messages show it. The capture keeps the text as it was logged.
    const std::scoped_lock lock(mutex_);
    // The text is an argument, not the format, so braces in it are printed as they are. `npos`
    // means it is not cut short.
    logger_->log(to_spdlog(level), "{}", printable(text, std::string_view::npos));
    if (capture_) captured_.push_back({level, std::string(text)});
}

bool Log::contains(Level level, std::string_view text) const {
    const std::scoped_lock lock(mutex_);
    return std::any_of(captured_.begin(), captured_.end(), [&](const Line& l) { return l.level == level && l.text == text; });
}

bool Log::contains_fragment(Level level, std::string_view fragment) const {
    const std::scoped_lock lock(mutex_);
    return std::any_of(captured_.begin(), captured_.end(), [&](const Line& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    });
}

Log* Log::installed() { return g_installed; }

void write(Level level, std::string_view text) {
    if (g_installed) {
        g_installed->write(level, text);
    } else {
        std::fprintf(stderr, "[%s] %s\n", level_name(level).data(), printable(text, std::string_view::npos).c_str());
    }
}

}  // namespace platform::log
