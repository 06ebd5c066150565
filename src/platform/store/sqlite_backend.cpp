#include "platform/store/sqlite_backend.hpp"

#include <array>
#include <charconv>
#include <ctime>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/files/own_files.hpp"
#include "platform/log/log.hpp"
#include "platform/store/wal_check.hpp"

namespace platform::store {
namespace {

namespace fs = std::filesystem;

// The one table a store holds, exactly as SQLite keeps its text (so `.schema` shows it).
constexpr const char* table_sql = "CREATE TABLE saved_state(key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT";

// Files SQLite keeps next to a database; they belong to it and move with it.
constexpr std::array<const char*, 3> companion_suffixes = {"-wal", "-shm", "-journal"};

// No career comes near this size; checking a file past it in full would hold the start for
// seconds, so it gets SQLite's quick check (every page and record, not the indexes' agreement).
constexpr std::uintmax_t fully_checked_size = 64u << 20;

// Never through a symbolic link, at the file or anywhere in its path (SQLite's own rule for
// this flag; the backend hands it a path whose folder is resolved).
constexpr int no_follow = SQLITE_OPEN_NOFOLLOW;

bool is_bad_file(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

/// Runs one statement to the end, keeping the first column of each row as text.
int query(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    rows.clear();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        rows.emplace_back(text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0))) : "");
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

/// A header pragma's value (`application_id`, `user_version`).
std::optional<std::uint32_t> header_value(sqlite3* db, const char* pragma) {
    std::vector<std::string> rows;
    if (query(db, pragma, rows) != SQLITE_OK || rows.size() != 1) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(rows[0].data(), rows[0].data() + rows[0].size(), value);
    if (ec != std::errc{}) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

enum class Table { ours, absent, unusable };

/// Whether `saved_state` is exactly the store's table, with nothing (a trigger) that could
/// refuse a write; `why` says what else it is.
Table saved_state_table(sqlite3* db, int& rc, std::string& why) {
    const std::string sql = fmt::format(
        "SELECT CASE WHEN type = 'table' AND sql = '{}' THEN 'ours' ELSE type END FROM sqlite_schema "
        "WHERE name = 'saved_state' OR (type = 'trigger' AND tbl_name = 'saved_state')",
        table_sql);
    std::vector<std::string> rows;
    rc = query(db, sql.c_str(), rows);
    if (rc != SQLITE_OK || rows.empty()) return Table::absent;
    for (const std::string& type : rows) {
        if (type == "ours") continue;
        why = type == "trigger" ? "has a trigger on its saved_state table"
              : type == "table" ? "has a saved_state table of another shape"
                                : "has a saved_state " + type + " where its table should be";
        return Table::unusable;
    }
    return Table::ours;
}

/// `file:` URI for the path, opened as immutable: SQLite reads the file alone, with no lock,
/// WAL or shared memory (a read-only folder can hold none of them).
std::string immutable_uri(const fs::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        if (c == '%' || c == '?' || c == '#' || c <= ' ' || c >= 0x7f) {
            uri += fmt::format("%{:02X}", c);
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?immutable=1";
}

enum class Opened { ok, read_only, bad_file, failed };

struct OpenResult {
    Opened status;
    sqlite3* db = nullptr;  ///< set only when status is ok or read_only
    std::string why;
    std::uint32_t save_count = 0;
};

OpenResult fail(sqlite3* db, Opened status, std::string why) {
    sqlite3_close(db);
    return {status, nullptr, std::move(why)};
}

OpenResult fail_with_code(sqlite3* db, int rc, bool writing) {
    const int primary = rc & 0xff;
    if (writing && (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM)) {
        return fail(db, Opened::read_only, sqlite3_errmsg(db));
    }
    const std::string why = sqlite3_errmsg(db);
    return fail(db, is_bad_file(rc) ? Opened::bad_file : Opened::failed,
                is_bad_file(rc) ? "is not a readable database (" + why + ")" : why);
}

/// Checks that the open file is a sound database whose saved_state, if any, is the store's.
OpenResult check_database(sqlite3* db, const fs::path& file, bool writing, Table& table) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    std::vector<std::string> rows;
    int rc = query(db, !error && size > fully_checked_size ? "PRAGMA quick_check" : "PRAGMA integrity_check", rows);
    if (rc != SQLITE_OK) return fail_with_code(db, rc, writing);
    if (rows.size() != 1 || rows.front() != "ok") {
        return fail(db, Opened::bad_file,
                    "fails its integrity check (" + (rows.empty() ? std::string("no result") : rows.front()) + ")");
    }
    std::string why;
    table = saved_state_table(db, rc, why);
    if (rc != SQLITE_OK) return fail_with_code(db, rc, writing);
    if (table == Table::unusable) return fail(db, Opened::bad_file, why);
    return {Opened::ok, db};
}

/// Opens the file (creating it if missing) for reading and writing, checks it and sets it up:
/// the store's marks, WAL, synchronous=FULL, busy timeout, the table. `read_only` when the
/// file or its folder refuses writes.
OpenResult open_for_writing(const fs::path& file) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | no_follow, nullptr);
    if (rc != SQLITE_OK) return fail_with_code(db, rc, true);
    if (sqlite3_db_readonly(db, "main") == 1) return fail(db, Opened::read_only, "the file is read-only");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 100);
    // Until the file is known to be sound, closing must not checkpoint a WAL into it: a file
    // that gets moved aside keeps exactly the bytes it had.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    Table table = Table::absent;
    OpenResult checked = check_database(db, file, true, table);
    if (checked.status != Opened::ok) return checked;

    // Marked before WAL is switched on, so a new file carries its marks before any WAL exists.
    std::optional<std::uint32_t> save_count = header_value(db, "PRAGMA user_version");
    if (header_value(db, "PRAGMA application_id") != store_application_id) {
        save_count = std::random_device{}();
        const std::string mark = fmt::format("BEGIN; PRAGMA application_id = {}; PRAGMA user_version = {}; COMMIT",
                                             static_cast<std::int32_t>(store_application_id),
                                             static_cast<std::int32_t>(*save_count));
        rc = sqlite3_exec(db, mark.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail_with_code(db, rc, true);
    }
    if (!save_count) return fail(db, Opened::failed, "cannot read its header");

    std::vector<std::string> rows;
    rc = query(db, "PRAGMA journal_mode=WAL", rows);
    if (rc == SQLITE_OK && (rows.size() != 1 || rows.front() != "wal")) {
        log::warning("saved state: {} cannot use a WAL journal (journal mode is {})", file.string(),
                     rows.empty() ? std::string("unknown") : rows.front());
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && table == Table::absent) rc = sqlite3_exec(db, table_sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail_with_code(db, rc, true);

    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {Opened::ok, db, {}, *save_count};
}

/// Opens an existing file only to read it: as SQLite normally would (the WAL applied), else,
/// when not even the WAL's shared memory can be made, the file alone.
OpenResult open_for_reading(const fs::path& file) {
    OpenResult last{Opened::failed};
    for (const bool alone : {false, true}) {
        sqlite3* db = nullptr;
        const std::string name = alone ? immutable_uri(file) : file.string();
        const int flags = SQLITE_OPEN_READONLY | no_follow | (alone ? SQLITE_OPEN_URI : 0);
        const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
        if (rc != SQLITE_OK) {
            last = fail_with_code(db, rc, false);
            continue;
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 100);
        Table table = Table::absent;
        last = check_database(db, file, false, table);
        if (last.status == Opened::bad_file) return last;
        if (last.status != Opened::ok) continue;
        if (table == Table::absent) return fail(db, Opened::failed, "is read-only and holds no saved_state table");
        return {Opened::read_only, db};
    }
    return last;
}

std::string utc_timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
    return std::string(text, n);
}

/// True when something is at that name (a dangling link counts) or it cannot be told.
bool taken(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

fs::path with_suffix(const fs::path& p, std::string_view suffix) {
    fs::path out = p;
    out += std::string(suffix);
    return out;
}

/// `<file>.corrupt-<UTC timestamp>`, with `-1`, `-2`... added until neither it nor any of its
/// companion names exists; empty if no free name turns up.
fs::path aside_path(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + utc_timestamp();
    for (int n = 0; n < 1000; ++n) {
        fs::path candidate = n == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        bool free = !taken(candidate);
        for (const char* suffix : companion_suffixes) free = free && !taken(with_suffix(candidate, suffix));
        if (free) return candidate;
    }
    return {};
}

/// Renames the file and its companions aside; false (with a logged reason) if any rename fails.
bool move_aside(const fs::path& file, const fs::path& target) {
    if (target.empty()) {
        log::error("saved state: found no free name to move {} aside to", file.string());
        return false;
    }
    std::error_code ec;
    if (taken(file)) {
        fs::rename(file, target, ec);
        if (ec) {
            log::error("saved state: cannot move {} aside to {}: {}", file.string(), target.string(), ec.message());
            return false;
        }
    }
    bool ok = true;
    for (const char* suffix : companion_suffixes) {
        const fs::path from = with_suffix(file, suffix);
        if (!taken(from)) continue;
        const fs::path to = with_suffix(target, suffix);
        fs::rename(from, to, ec);
        if (ec) {
            log::error("saved state: cannot move {} aside to {}: {}", from.string(), to.string(), ec.message());
            ok = false;
        }
    }
    return ok;
}

/// Moves aside each companion name that holds something other than a file (a folder, a link):
/// SQLite cannot open it, which would leave the save read-only for good. The save stays.
void move_stray_companions(const fs::path& file) {
    for (const char* suffix : companion_suffixes) {
        const fs::path companion = with_suffix(file, suffix);
        const std::string what = files::stray_entry(companion);
        if (what.empty()) continue;
        const fs::path base = aside_path(file);
        const fs::path target = with_suffix(base, suffix);
        std::error_code ec;
        if (!base.empty()) fs::rename(companion, target, ec);
        if (base.empty() || ec) {
            log::error("saved state: {} is {}, not SQLite's own file, and could not be moved aside{}", companion.string(), what,
                       ec ? ": " + ec.message() : std::string());
            continue;
        }
        log::warning("saved state: {} was {}, not SQLite's own file; moved it aside to {}", companion.string(), what, target.string());
    }
}

}  // namespace

SqliteBackend::SqliteBackend(std::filesystem::path file) : file_(files::with_real_folder(file)) { open(); }

SqliteBackend::~SqliteBackend() { close(); }

void SqliteBackend::open() {
    move_stray_companions(file_);
    OpenResult opened{Opened::bad_file};
    if (files::is_link(file_)) {
        // A link where the save should be is no save of the game's: it goes aside (the link
        // itself moves; what it names is never opened) and a fresh file starts.
        opened.why = "is " + files::stray_entry(file_) + ", not a file of the game's own";
    } else if (const WalCheck wal = check_wal(file_); wal.verdict == WalCheck::Verdict::foreign) {
        opened.why = "has a -wal from another database beside it (" + wal.why + ")";
    } else {
        opened = open_for_writing(file_);
    }
    if (opened.status == Opened::read_only) opened = open_for_reading(file_);
    if (opened.status == Opened::bad_file) {
        const fs::path target = aside_path(file_);
        if (!move_aside(file_, target)) {
            // Starting fresh here would clobber or mix with the bad file; save nothing instead.
            log::error("saved state: {} {} and could not be moved aside; nothing can be saved to it", file_.string(),
                       opened.why);
            return;
        }
        log::error("saved state: {} {}; moved it aside to {} and started a fresh one", file_.string(), opened.why,
                   target.string());
        opened = open_for_writing(file_);
    }
    if (opened.status == Opened::read_only && opened.db) {
        db_ = opened.db;
        read_only_ = true;
        log::warning("saved state: {} cannot be written; the stored career is shown, but changes cannot be saved",
                     file_.string());
        return;
    }
    if (opened.status != Opened::ok) {
        log::error("saved state: cannot open {}: {}; nothing can be saved to it", file_.string(), opened.why);
        return;
    }
    db_ = opened.db;
    save_count_ = opened.save_count;

    const auto prepare = [this](const char* sql, sqlite3_stmt*& stmt) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) == SQLITE_OK;
    };
    if (!prepare("BEGIN IMMEDIATE", begin_) ||
        !prepare("INSERT OR REPLACE INTO saved_state(key, value) VALUES(?1, ?2)", insert_) ||
        !prepare("COMMIT", commit_) || !prepare("ROLLBACK", rollback_)) {
        log::error("saved state: cannot prepare the statements for {}: {}; changes will not be saved this session",
                   file_.string(), sqlite3_errmsg(db_));
        close();
    }
}

void SqliteBackend::close() {
    for (sqlite3_stmt** stmt : {&begin_, &insert_, &commit_, &rollback_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

std::vector<std::pair<std::string, Value>> SqliteBackend::load() {
    std::vector<std::pair<std::string, Value>> values;
    if (!db_) return values;

    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM saved_state", -1, &stmt, nullptr) != SQLITE_OK) {
        log::error("saved state: cannot read {}: {}", file_.string(), sqlite3_errmsg(db_));
        return values;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* key_text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string key(key_text ? key_text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
        switch (sqlite3_column_type(stmt, 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 v = sqlite3_column_int64(stmt, 1);
                if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
                    log::warning("saved state: skipping key '{}': integer {} does not fit in 32 bits", key, v);
                    break;
                }
                values.emplace_back(std::move(key), static_cast<std::int32_t>(v));
                break;
            }
            case SQLITE_FLOAT:
                values.emplace_back(std::move(key), static_cast<float>(sqlite3_column_double(stmt, 1)));
                break;
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
                values.emplace_back(std::move(key),
                                    std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1))));
                break;
            }
            case SQLITE_BLOB:
                log::warning("saved state: skipping key '{}': the value is a blob", key);
                break;
            default:
                log::warning("saved state: skipping key '{}': the value is null", key);
                break;
        }
    }
    if (rc != SQLITE_DONE) log::error("saved state: reading {} stopped early: {}", file_.string(), sqlite3_errmsg(db_));
    sqlite3_finalize(stmt);
    return values;
}

bool SqliteBackend::write(const std::vector<std::pair<std::string_view, const Value*>>& changes) {
    if (!db_) {
        log::error("saved state: {} is not open; {} changed keys not written", file_.string(), changes.size());
        return false;
    }
    if (read_only_) return false;  // said once, when it opened
    if (changes.empty()) return true;

    // Steps a prepared statement once; on failure logs what and why.
    const auto run = [this](sqlite3_stmt* stmt, std::string_view what) {
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE) {
            log::error("saved state: {} failed on {}: {} ({})", what, file_.string(), sqlite3_errmsg(db_),
                       sqlite3_errstr(rc));
        }
        sqlite3_reset(stmt);
        return rc == SQLITE_DONE;
    };
    const auto roll_back = [this, &run] {
        sqlite3_clear_bindings(insert_);
        // Some errors end the transaction by themselves; roll back only one still open.
        if (!sqlite3_get_autocommit(db_)) run(rollback_, "rollback");
        return false;
    };

    if (!run(begin_, "starting a save")) return false;
    for (const auto& [key, value] : changes) {
        if (!value) continue;
        sqlite3_bind_text(insert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const auto* i = std::get_if<std::int32_t>(value)) {
            sqlite3_bind_int(insert_, 2, *i);
        } else if (const auto* f = std::get_if<float>(value)) {
            sqlite3_bind_double(insert_, 2, static_cast<double>(*f));
        } else {
            const auto& s = std::get<std::string>(*value);
            sqlite3_bind_text(insert_, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        if (!run(insert_, "writing a key")) return roll_back();
    }
    sqlite3_clear_bindings(insert_);  // the bound text belongs to the caller
    // Each save writes the next count into the header, so the WAL shows which file it continues.
    const std::uint32_t next_count = save_count_ + 1;
    const std::string count_sql = fmt::format("PRAGMA user_version = {}", static_cast<std::int32_t>(next_count));
    if (sqlite3_exec(db_, count_sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        log::error("saved state: counting a save failed on {}: {}", file_.string(), sqlite3_errmsg(db_));
        return roll_back();
    }
    if (!run(commit_, "committing a save")) return roll_back();
    save_count_ = next_count;
    return true;
}

}  // namespace platform::store
