#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/store/store.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace platform::store {

/// The store's file on disk: `saved_state.db` in the data folder, one table
/// `saved_state(key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT`, WAL journal with
/// synchronous=FULL, one transaction per write; the header carries the store's application id
/// and a save count (see `check_wal`). A file that is not a readable database, fails the
/// integrity check, holds a `saved_state` other than that table (or a trigger on it), or has
/// another database's `-wal` beside it is renamed aside with its companions to
/// `saved_state.db.corrupt-<UTC timestamp>` (an error line says where) and a fresh file is
/// started; nothing is deleted. A file that can be read but not written is loaded read-only
/// with one warning; writes then fail quietly.
class SqliteBackend final : public Backend {
public:
    explicit SqliteBackend(std::filesystem::path file);
    ~SqliteBackend() override;
    SqliteBackend(const SqliteBackend&) = delete;
    SqliteBackend& operator=(const SqliteBackend&) = delete;

    std::vector<std::pair<std::string, Value>> load() override;
    bool write(const std::vector<std::pair<std::string_view, const Value*>>& changes) override;
    Access access() const override { return !db_ ? Access::none : read_only_ ? Access::read_only : Access::read_write; }

    static constexpr const char* file_name = "saved_state.db";

private:
    void open();
    void close();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;  ///< null when no usable file could be opened: every write fails
    bool read_only_ = false;
    std::uint32_t save_count_ = 0;  ///< the header's user version as of the last save
    // Prepared once: a save is one BEGIN IMMEDIATE, one INSERT OR REPLACE per key, one COMMIT.
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace platform::store
