#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/engine/system.hpp"

struct sqlite3;

namespace platform::engine {
class Engine;
}

namespace platform::services {

/// The outside services' own small file beside the save ("services.db"), where each service
/// keeps what a real SDK would keep for itself (a consent answer, a schedule, a profile). It
/// is never the saved-state store. One table `service_state(key TEXT PRIMARY KEY NOT NULL,
/// value TEXT NOT NULL) STRICT`; reads come from memory. A file of its own writes each change to
/// the file at once; the engine's (`ServiceFile::of(engine)`) gathers the changes of a frame and
/// writes them in one transaction at the start of the next frame (and when it closes), so the
/// start's many small writes cost one commit, made after the first frame is shown. The engine's
/// starts in memory only, and the app opens the file in the data folder. A file that cannot be opened or written, or a symbolic link where it
/// should be (never opened: it would have the game write into whatever it names), is a warning
/// line; the values then live in memory for the run.
class ServiceFile : public engine::System {
public:
    ServiceFile() = default;
    /// The engine's file: writes gathered per frame, as above.
    explicit ServiceFile(engine::Engine& engine);
    ~ServiceFile() override;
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

    /// Writes the gathered changes in one transaction; a failure is a warning line, and the
    /// values are kept in memory for the run.
    void commit();

    void on_input(engine::Engine&) override { commit(); }

    static constexpr const char* file_name = "services.db";

private:
    bool write(const std::string& key, const std::string& value);
    void close();

    std::map<std::string, std::string, std::less<>> values_;
    std::unordered_set<std::string> pending_;  ///< keys changed and not yet in the file
    bool gathers_ = false;                      ///< true: changes wait for commit()
    sqlite3* db_ = nullptr;
};

}  // namespace platform::services
