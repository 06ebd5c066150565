#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace platform::services {

/// One value of a row: an integer, a real number or a text (SQL NULL reads as the integer 0).
using Cell = std::variant<std::int64_t, double, std::string>;
using Row = std::vector<Cell>;

std::int64_t as_int(const Cell& cell);
std::string as_text(const Cell& cell);

/// The desktop SDKs' own state, in one SQLite file beside the save ("games.db"): each SDK
/// creates its tables and reads and writes them with bound values only. A file that cannot be
/// opened is a warning, and the SDKs then keep their state in memory for this run.
class ServiceDb {
public:
    static constexpr std::string_view file_name = "games.db";

    /// An empty path keeps everything in memory (tests).
    explicit ServiceDb(const std::filesystem::path& file = {});
    ~ServiceDb();
    ServiceDb(const ServiceDb&) = delete;
    ServiceDb& operator=(const ServiceDb&) = delete;

    /// Runs one statement with its `?` parameters bound in order; returns its rows. A failure
    /// is a warning line and no rows.
    std::vector<Row> run(std::string_view sql, std::initializer_list<Cell> parameters = {});

private:
    void open(const std::string& where);
    sqlite3* db_ = nullptr;
};

}  // namespace platform::services
