/*
 * Reads a save from outside the game and checks that its league adds up. read_saved_league goes
 * from the file to its integrity, then to the table and its integers, and last to the standings.
 * SQLite trouble stops it with a single problem, while the standings checks go on and collect each
 * mismatch. The other functions open a save as a store, list its values as text, and pick or join
 * lines.
 */
#include "support/saved_league.hpp"

#include <sqlite3.h>

#include <fstream>
#include <map>

#include <fmt/format.h>

#include "platform/store/sqlite_backend.hpp"
#include "state/keys.hpp"
#include "state/league_reset.hpp"

namespace test_support {
namespace {

namespace keys = state::keys;

/// The int values of the save by key; a key holding another type reads 0, as in the game.
class IntValues {
public:
    explicit IntValues(std::map<std::string, long long> values) : values_(std::move(values)) {}
    long long operator()(std::string_view prefix, int index) const { return (*this)(keys::composed(prefix, index)); }
    long long operator()(const std::string& key) const {
        const auto found = values_.find(key);
        // An absent key reads 0, so a save with no integers passes the standings checks: 0 points,
        // 0 games, 0 rounds.
        return found == values_.end() ? 0 : found->second;
    }

private:
    std::map<std::string, long long> values_;
};

/// Runs the query and gives each row's columns to `row`; false with the reason on failure.
template <typename Row>
bool each_row(sqlite3* db, const char* sql, Row&& row, std::string& problem) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        row(stmt);
        // Meets the loop's condition again, so that the next row is stepped to.
        rc = SQLITE_OK;
    }
    // The message is read before the finalize, as later calls on the connection can replace it.
    if (rc != SQLITE_DONE && rc != SQLITE_OK) problem = fmt::format("{}: {}", sql, sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    // Text already in `problem` makes the result false even when this query succeeds.
    return problem.empty();
}

std::string text_of(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    // The byte count keeps text after an embedded zero byte; a NULL column gives an empty string.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

/// The save opened read-only, or null with the reason.
sqlite3* open_read_only(const std::filesystem::path& save, std::string& problem) {
    sqlite3* db = nullptr;
    const std::string uri = "file:" + save.string() + "?mode=ro";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        problem = fmt::format("cannot open {}: {}", save.string(), db ? sqlite3_errmsg(db) : "no memory");
        // A failed open usually still leaves a handle, which has to be closed; closing null does
        // nothing.
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

void check_standings(const IntValues& value, SavedLeague& league) {
    auto& problems = league.problems;
    // A round counts as played when its value is 2; rounds are numbered from 1, teams from 0.
    for (int n = 1; n <= state::round_count; ++n) league.progress.rounds_played += value(keys::ronda, n) == 2 ? 1 : 0;
    long long wins = 0;
    long long losses = 0;
    for (int team = 0; team < state::team_count; ++team) {
        const long long won = value(keys::vitoria, team);
        const long long drawn = value(keys::empate, team);
        const long long lost = value(keys::derrota, team);
        const long long points = value(keys::pontos, team);
        const long long games = value(keys::nr_jogos, team);
        wins += won;
        losses += lost;
        // Five wins, two draws and three losses must show 17 points and 10 games, and 10 rounds
        // must have been played, since the checks expect one game per team in each round.
        if (points != 3 * won + drawn) {
            problems.push_back(fmt::format("team {}: {} points for {} wins and {} draws", team, points, won, drawn));
        }
        if (games != won + drawn + lost) {
            problems.push_back(fmt::format("team {}: {} games for {} wins, {} draws and {} losses", team, games, won,
                                           drawn, lost));
        }
        if (games != league.progress.rounds_played) {
            problems.push_back(fmt::format("team {}: {} games with {} rounds played", team, games,
                                           league.progress.rounds_played));
        }
    }
    // Each win is another team's loss, so the totals over the league must agree even though single
    // teams differ.
    if (wins != losses) problems.push_back(fmt::format("{} wins in all against {} losses", wins, losses));
}

}  // namespace

std::unique_ptr<platform::store::Store> open_save(const std::filesystem::path& data_folder) {
    return std::make_unique<platform::store::Store>(
        std::make_unique<platform::store::SqliteBackend>(data_folder / platform::store::SqliteBackend::file_name));
}

SavedLeague read_saved_league(const std::filesystem::path& save) {
    SavedLeague league;
    std::error_code ec;
    // No file is not a problem: `exists` stays false and the list stays empty.
    if (!std::filesystem::exists(save, ec)) return league;
    league.exists = true;

    std::string problem;
    sqlite3* db = open_read_only(save, problem);
    if (!db) {
        league.problems.push_back(problem);
        return league;
    }
    std::vector<std::string> integrity;
    each_row(db, "PRAGMA integrity_check", [&](sqlite3_stmt* row) { integrity.push_back(text_of(row, 0)); }, problem);
    // A sound database answers with the single row "ok"; otherwise the rows describe the damage,
    // and the first is reported.
    if (problem.empty() && integrity != std::vector<std::string>{"ok"}) {
        problem = "integrity check: " + (integrity.empty() ? std::string("no result") : integrity.front());
    }
    bool has_table = false;
    if (problem.empty()) {
        // A file cut short before the game made its table is an empty save, not a broken one.
        each_row(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'saved_state'",
                 [&](sqlite3_stmt*) { has_table = true; }, problem);
    }
    std::map<std::string, long long> ints;
    if (problem.empty() && has_table) {
        // Filtering by stored type keeps other values out of the map, which is what makes them
        // read 0.
        each_row(db, "SELECT key, value FROM saved_state WHERE typeof(value) = 'integer'",
                 [&](sqlite3_stmt* row) { ints[text_of(row, 0)] = sqlite3_column_int64(row, 1); }, problem);
    }
    // Comes before the check of `problem`, so that the failure path closes the database too.
    sqlite3_close(db);
    if (!problem.empty()) {
        league.problems.push_back(problem);
        return league;
    }
    const IntValues value(std::move(ints));
    league.progress.season = static_cast<int>(value(std::string(keys::season)));
    check_standings(value, league);
    return league;
}

std::map<std::string, std::string> saved_values(const std::filesystem::path& save, std::string& problem) {
    std::map<std::string, std::string> values;
    sqlite3* db = open_read_only(save, problem);
    if (!db) return values;
    // An integer 77 becomes "integer 77", so the same digits stored as text give a different
    // value.
    each_row(db, "SELECT key, typeof(value), value FROM saved_state",
             [&](sqlite3_stmt* row) { values[text_of(row, 0)] = text_of(row, 1) + " " + text_of(row, 2); }, problem);
    sqlite3_close(db);
    return values;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + '\n';
    return text;
}

std::vector<std::string> error_lines(const std::filesystem::path& log) {
    std::vector<std::string> errors;
    // A log that cannot be opened gives no lines, the same as one without errors.
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (line.find(" [error] ") != std::string::npos) errors.push_back(line);
    }
    return errors;
}

}  // namespace test_support
