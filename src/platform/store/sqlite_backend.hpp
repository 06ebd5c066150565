#pragma once

#include <filesystem>

#include "platform/store/store.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace platform::store {

/// The store's file on disk: `saved_state.db` in the data folder, one table
/// `saved_state(key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT`, WAL journal with
/// synchronous=FULL, one transaction per write. A file that is not a readable database or
/// fails the integrity check is renamed aside to `saved_state.db.corrupt-<UTC timestamp>`
/// (an error line says where) and a fresh file is started; nothing is deleted.
class SqliteBackend final : public Backend {
public:
    explicit SqliteBackend(std::filesystem::path file);
    ~SqliteBackend() override;
    SqliteBackend(const SqliteBackend&) = delete;
    SqliteBackend& operator=(const SqliteBackend&) = delete;

    std::vector<std::pair<std::string, Value>> load() override;
    bool write(const std::vector<std::pair<std::string_view, const Value*>>& changes) override;

    static constexpr const char* file_name = "saved_state.db";

private:
    void open();
    void close();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;  ///< null when no usable file could be opened: every write fails
    // Prepared once: a save is one BEGIN IMMEDIATE, one INSERT OR REPLACE per key, one COMMIT.
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace platform::store
