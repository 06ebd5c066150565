#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include <spdlog/details/null_mutex.h>
#include <spdlog/sinks/base_sink.h>

namespace platform::log {

/// The log's file: lines appended to `file`, which is opened without following a link (a link
/// there is refused: the constructor throws with the reason). Before a line would take it past
/// `limit` bytes the file is rotated: "name.1.ext" becomes "name.2.ext" and so on up to
/// `backups`, the file becomes "name.1.ext", and a new one is started.
class LogFile final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    LogFile(std::filesystem::path file, std::size_t limit, std::size_t backups);
    ~LogFile() override;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

protected:
    void sink_it_(const spdlog::details::log_msg& message) override;
    void flush_() override {}  // every line is written as it comes

private:
    std::filesystem::path backup(std::size_t index) const;
    void rotate();
    bool open(std::string& problem);

    std::filesystem::path file_;
    std::size_t limit_;
    std::size_t backups_;
    int fd_ = -1;
    std::size_t size_ = 0;
};

}  // namespace platform::log
