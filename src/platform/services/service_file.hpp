#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace platform::engine {
class Engine;
}

namespace platform::services {

/// The outside services' own small file beside the save ("services.db"), where each service
/// keeps what a real SDK would keep for itself (a consent answer, a schedule, a profile). It
/// is never the saved-state store. One table `service_state(key TEXT PRIMARY KEY NOT NULL,
/// value TEXT NOT NULL) STRICT`; reads come from memory, every write goes to the file at once.
/// One per engine (`ServiceFile::of(engine)`): it starts in memory only, and the app opens the
/// file in the data folder. A file that cannot be opened or written, or a symbolic link where it
/// should be (never opened: it would have the game write into whatever it names), is a warning
/// line; the values then live in memory for the run.
class ServiceFile {
public:
    ServiceFile() = default;
    ~ServiceFile();
    ServiceFile(const ServiceFile&) = delete;
    ServiceFile& operator=(const ServiceFile&) = delete;

    static ServiceFile& of(engine::Engine& engine);

    /// Reads `file` (created when absent) and writes to it from now on; values set in memory
    /// before are written to it too.
    void open(const std::filesystem::path& file);

    /// The value kept under `key`, if any.
    std::optional<std::string> get(std::string_view key) const;
    /// Keeps `value` under `key`, replacing what was there.
    void set(std::string_view key, std::string_view value);

    static constexpr const char* file_name = "services.db";

private:
    bool write(const std::string& key, const std::string& value);
    void close();

    std::map<std::string, std::string, std::less<>> values_;
    sqlite3* db_ = nullptr;
};

}  // namespace platform::services
