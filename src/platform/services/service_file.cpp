/*
 * Keeps text values by key in a map and mirrors them into one SQLite table. open() merges the
 * file's rows with what was set before, get() reads only the map, and set() changes the map and
 * marks the key in pending_, which commit() writes out. While db_ is null, nothing is marked and
 * the map alone holds the values.
 */
#include "platform/services/service_file.hpp"

#include <sqlite3.h>

#include "platform/engine/engine.hpp"
#include "platform/files/own_files.hpp"
#include "platform/log/log.hpp"

namespace platform::services {

namespace {
constexpr const char* table_sql =
    "CREATE TABLE IF NOT EXISTS service_state(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) STRICT";
}

ServiceFile::ServiceFile(engine::Engine& engine) : gathers_(true) { engine.add_system(*this); }

// The order matters: close() drops both the connection and the pending keys, so committing after
// it would write nothing.
ServiceFile::~ServiceFile() {
    commit();
    close();
}

ServiceFile& ServiceFile::of(engine::Engine& engine) { return engine.service<ServiceFile>(); }

void ServiceFile::close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    pending_.clear();
}

void ServiceFile::open(const std::filesystem::path& file) {
    // Changes still waiting belong to the file open until now, so they are written there first. If
    // the new file then fails, db_ stays null and values_ is untouched.
    commit();
    close();
    if (files::is_link(file)) {
        log::warning("The services file {} is {}, not a file of the game's own; services keep their state for this run only",
                     file.string(), files::stray_entry(file));
        return;
    }
    // A local handle until every step below has succeeded; each step runs only while rc is
    // SQLITE_OK.
    sqlite3* db = nullptr;
    // Never through a link, here or in the path (SQLite's rule for the flag): the folder is resolved first.
    int rc = sqlite3_open_v2(files::with_real_folder(file).c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, 100);
        rc = sqlite3_exec(db, table_sql, nullptr, nullptr, nullptr);
    }
    std::map<std::string, std::string, std::less<>> stored;
    sqlite3_stmt* select = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, "SELECT key, value FROM service_state", -1, &select, nullptr);
    while (rc == SQLITE_OK) {
        const int step = sqlite3_step(select);
        if (step == SQLITE_DONE) break;
        if (step != SQLITE_ROW) {
            rc = step;
            break;
        }
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        // SQLite's text pointers last only until the next step, so both are copied here.
        stored[key ? key : ""] = value ? value : "";
    }
    // Finalizing comes before any close, since sqlite3_close refuses while a statement is open; a
    // null statement is fine.
    sqlite3_finalize(select);
    if (rc != SQLITE_OK) {
        log::warning("The services file {} cannot be used ({}); services keep their state for this run only", file.string(),
                     db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        if (db) sqlite3_close(db);
        return;
    }
    db_ = db;
    // What the run set before the file was open goes to it; the file's own values win otherwise.
    for (const auto& [key, value] : values_) {
        if (!stored.contains(key)) pending_.insert(key);
    }
    // merge() moves over only the keys that stored lacks. With a=1 and b=2 in memory and b=9 in
    // the file, the result is a=1 and b=9, with only a pending.
    stored.merge(values_);
    values_ = std::move(stored);
    if (!gathers_) commit();
}

std::optional<std::string> ServiceFile::get(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void ServiceFile::set(std::string_view key, std::string_view value) {
    auto [at, fresh] = values_.try_emplace(std::string(key));
    std::string& kept = at->second;
    // A new key starts out empty, so without the fresh test a first value of "" would count as
    // unchanged and never reach the file.
    if (!fresh && kept == value) return;  // nothing changed: no write, no sync
    kept = value;
    if (!db_) return;
    pending_.insert(std::string(key));
    if (!gathers_) commit();
}

void ServiceFile::commit() {
    if (!db_ || pending_.empty()) return;
    // IMMEDIATE takes the write lock at once, so a busy file shows up here and not partway through
    // the writes.
    bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Keys are never erased from values_, so the lookup finds each pending key and its latest
    // value.
    for (auto key = pending_.begin(); ok && key != pending_.end(); ++key) ok = write(*key, values_.find(*key)->second);
    ok = ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        log::warning("The services file cannot be written ({}); {} changed values are kept for this run only",
                     sqlite3_errmsg(db_), pending_.size());
        // Some errors end the transaction by themselves; one left open would make the next BEGIN
        // fail.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // Cleared after a failure too: those changes are not retried, and a key is queued again only
    // when set() gives it a different value.
    pending_.clear();
}

bool ServiceFile::write(const std::string& key, const std::string& value) {
    sqlite3_stmt* insert = nullptr;
    int rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO service_state(key, value) VALUES (?1, ?2)", -1, &insert, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (rc == SQLITE_OK) rc = sqlite3_bind_text(insert, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (rc == SQLITE_OK) rc = sqlite3_step(insert) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
    sqlite3_finalize(insert);
    return rc == SQLITE_OK;
}

}  // namespace platform::services
