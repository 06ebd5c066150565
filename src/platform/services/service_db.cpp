/*
 * Runs SQL text against one SQLite connection and turns result rows into variant cells. The
 * constructor settles on a connection, to the named file or else to memory; run() then prepares,
 * binds, steps and finalizes one statement per call, so only the connection outlives a call.
 * Failures go to the log as warnings instead of reaching the caller as errors.
 */
#include "platform/services/service_db.hpp"

#include <sqlite3.h>

#include "platform/log/log.hpp"

namespace platform::services {

// A real number is cut toward zero (2.9 gives 2, -2.9 gives -2); a text cell gives 0, even when it
// holds digits.
std::int64_t as_int(const Cell& cell) {
    if (const auto* value = std::get_if<std::int64_t>(&cell)) return *value;
    if (const auto* value = std::get_if<double>(&cell)) return static_cast<std::int64_t>(*value);
    return 0;
}

std::string as_text(const Cell& cell) {
    if (const auto* value = std::get_if<std::string>(&cell)) return *value;
    return {};
}

ServiceDb::ServiceDb(const std::filesystem::path& file) {
    if (!file.empty()) open(file.string());
    // Reached with db_ still null both for an empty path and for a file that would not open.
    if (!db_) open(":memory:");
}

ServiceDb::~ServiceDb() { sqlite3_close(db_); }

void ServiceDb::open(const std::string& where) {
    if (sqlite3_open_v2(where.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db_, 1000);
        return;
    }
    log::warning("The services' file {} cannot be used ({}); their state is kept for this run only", where, sqlite3_errmsg(db_));
    // SQLite usually hands back a connection even when opening fails, so it must be closed, but
    // only after its error message has been read. The null then sends the constructor to memory.
    sqlite3_close(db_);
    db_ = nullptr;
}

std::vector<Row> ServiceDb::run(std::string_view sql, std::initializer_list<Cell> parameters) {
    std::vector<Row> rows;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
        log::warning("The services' file refused a statement: {}", sqlite3_errmsg(db_));
        return rows;
    }
    // SQLite counts parameters from 1, though result columns count from 0.
    int index = 1;
    for (const Cell& parameter : parameters) {
        if (const auto* number = std::get_if<std::int64_t>(&parameter)) {
            sqlite3_bind_int64(statement, index, *number);
        } else if (const auto* real = std::get_if<double>(&parameter)) {
            sqlite3_bind_double(statement, index, *real);
        } else {
            const std::string& text = std::get<std::string>(parameter);
            // SQLITE_TRANSIENT has SQLite copy the text during the bind.
            sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        ++index;
    }
    int status = SQLITE_ROW;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            switch (sqlite3_column_type(statement, column)) {
                case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(statement, column)); break;
                case SQLITE_TEXT:
                    row.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                                 static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
                    break;
                default: row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement, column))); break;
            }
        }
    }
    if (status != SQLITE_DONE) log::warning("The services' file could not be written: {}", sqlite3_errmsg(db_));
    sqlite3_finalize(statement);
    return rows;
}

}  // namespace platform::services
