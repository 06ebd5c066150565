/*
 * Appends formatted lines to a file descriptor, keeping its own count of the bytes to decide when
 * to rotate. A descriptor of -1 means no file is open, and lines are then dropped. The sink has a
 * null mutex, so its caller must write one line at a time.
 */
#include "platform/log/log_file.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "platform/files/own_files.hpp"
#include "platform/log/printable.hpp"

namespace platform::log {

LogFile::LogFile(std::filesystem::path file, std::size_t limit, std::size_t backups)
    : file_(std::move(file)), limit_(limit), backups_(backups) {
    if (std::string problem; !open(problem)) throw std::runtime_error(problem);
}

LogFile::~LogFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool LogFile::open(std::string& problem) {
    fd_ = files::open_to_append(file_, problem);
    struct stat info {};
    // The file may already hold lines from an earlier run, so the count starts from its present
    // size.
    size_ = fd_ >= 0 && ::fstat(fd_, &info) == 0 ? static_cast<std::size_t>(info.st_size) : 0;
    return fd_ >= 0;
}

std::filesystem::path LogFile::backup(std::size_t index) const {
    return file_.parent_path() / (file_.stem().string() + "." + std::to_string(index) + file_.extension().string());
}

// Moves the oldest first: with two backups, number 1 replaces number 2, then the file becomes
// number 1. The other order would overwrite a backup before it had moved.
void LogFile::rotate() {
    ::close(fd_);
    fd_ = -1;
    // Renaming moves names only: a link among the older files is moved, never written through.
    for (std::size_t i = backups_; i > 1; --i) std::rename(backup(i - 1).c_str(), backup(i).c_str());
    if (backups_ > 0) std::rename(file_.c_str(), backup(1).c_str());
    if (std::string problem; !open(problem)) {
        std::fprintf(stderr, "[error] cannot start a new log file %s (%s); the game goes on, logging to the terminal only\n",
                     printable(file_.string(), std::string_view::npos).c_str(), problem.c_str());
    }
}

void LogFile::sink_it_(const spdlog::details::log_msg& message) {
    if (fd_ < 0) return;
    spdlog::memory_buf_t line;
    formatter_->format(message, line);
    // With a limit of 100 and 90 bytes written, a line of 10 still fits and one of 11 rotates. An
    // empty file takes a line of any length, as rotating would gain nothing.
    if (size_ > 0 && size_ + line.size() > limit_) {
        rotate();
        if (fd_ < 0) return;
    }
    // A full disk loses the line, not the game.
    files::write_all(fd_, {line.data(), line.size()});
    size_ += line.size();
}

}  // namespace platform::log
