/*
 * Runs a Store on its SqliteBackend against real files in a temporary folder. Most checks save
 * values, destroy the store and open the same path again to see what was kept. Others first spoil
 * the file, its WAL or its permissions, and check whether the backend replays it, moves it aside
 * or only reads it. Child processes that end without closing their store play the crashes, and a
 * captured log shows what was reported. Close a store before handling its file as bytes, since its
 * newest saves may still be in the WAL.
 */
#include "platform/store/sqlite_backend.hpp"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/log/log.hpp"

namespace platform::store {
namespace {

namespace fs = std::filesystem;
using log::Level;

std::string read_file(const fs::path& p) {
    // A file that is not there reads as an empty string, which the tests count on when there is no
    // WAL to compare.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& p, std::string_view bytes) {
    // Replaces the whole content but leaves any "-wal" and "-shm" beside the file, which the
    // spoiled cases below depend on.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Bytes that are no database: fixed, so every run sees the same file.
std::string junk(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (auto& b : bytes) {
        // Unsigned arithmetic wraps by definition, so the same seed gives the same bytes
        // everywhere.
        seed = seed * 1103515245u + 12345u;
        b = static_cast<char>(seed >> 16);
    }
    return bytes;
}

/// Runs a shell command and returns what it printed.
std::string run(const std::string& command) {
    std::string out;
    // Only standard output is read, so a command whose errors matter must add 2>&1. If the shell
    // cannot be started the result is empty.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buf[512];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
        pclose(pipe);
    }
    return out;
}

/// A second connection to the same file, as another process would have.
class RawConnection {
public:
    explicit RawConnection(const fs::path& file) {
        // Without the create flag the file must already exist, so a wrong path shows up here.
        // EXPECT is used because ASSERT returns from its function with a value-less return, which
        // a constructor does not allow.
        EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    }
    ~RawConnection() { sqlite3_close(db_); }
    // A copy would close the same handle twice.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    /// Closing leaves the WAL unmerged, as a killed process would.
    void keep_wal_on_close() { sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

    // A failed ASSERT leaves only this function, so the caller carries on after the failure is
    // recorded.
    void exec(const char* sql) { ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_); }

private:
    sqlite3* db_ = nullptr;
};

/// Makes a database at `file` with the statements given, as another program would.
void make_database(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Closing the last connection merges a WAL into the file and removes it, so this leaves a
    // single file behind.
    sqlite3_close(db);
}

/// Runs `play` on a store at `file` in a child process that then dies without closing it, so
/// its WAL stays beside the file unmerged, as after a crash.
void session_left_open(const fs::path& file, const std::function<void(Store&)>& play) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The store is opened after the fork because an SQLite connection must not be carried from
        // one process into another.
        Store store(std::make_unique<SqliteBackend>(file));
        play(store);
        // Leaves without running destructors, so the store neither flushes pending changes nor
        // merges its WAL on closing.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Without a filled WAL the caller's case would have nothing to replay or refuse.
    ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);
}

/// Saves `count` times, each time `key` holding the save's number.
void save_many(Store& store, const char* key, int count) {
    for (int i = 1; i <= count; ++i) {
        // Each save is a transaction of its own, so losing the last one takes the value back by
        // exactly one.
        store.set_int(key, i);
        ASSERT_TRUE(store.save());
    }
}

class SqliteBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "parador-store-XXXXXX").string();
        // mkdtemp writes the final name over the X characters in place, so it needs a string it
        // may change.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ / SqliteBackend::file_name;
    }
    void TearDown() override {
        std::error_code ec;
        // The error code form does not throw, so a failed clean-up cannot end the test run.
        fs::remove_all(dir_, ec);
    }

    // The Store owns the backend, so destroying the returned store flushes what is pending and
    // closes the connection.
    std::unique_ptr<Store> open_store() const { return std::make_unique<Store>(std::make_unique<SqliteBackend>(file_)); }

    /// Files moved aside in the folder (companions not included).
    std::vector<fs::path> aside_files() const {
        // The stamp is eight digits, T, six digits and Z, with a number after it when the name was
        // taken. The whole name has to match, which leaves out the "-wal" companions.
        static const std::regex name(R"(saved_state\.db\.corrupt-\d{8}T\d{6}Z(-\d+)?)");
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
        }
        // Directory order is not defined, so the names are sorted to make the result steady.
        std::sort(found.begin(), found.end());
        return found;
    }

    std::string sqlite_tool(std::string_view sql) const {
        // The statement sits inside double quotes in a shell command, so it may hold single quotes
        // but no double quotes, dollar signs or backquotes.
        return run("sqlite3 '" + file_.string() + "' \"" + std::string(sql) + "\" 2>&1");
    }

    // Collects the lines of the whole test, so a test clears it before the part whose messages it
    // wants to judge.
    log::Log log_{{.to_stderr = false, .capture = true, .file = {}}};
    fs::path dir_;
    fs::path file_;
};

struct Stored {
    const char* key;
    Value value;
};

// Covers each type, the int32 limits, float bits, and UTF-8 in keys and values.
const Stored stored_cases[] = {
    {"pontos_7", std::int32_t{12}},
    {"nºjogos_10", std::int32_t{3}},
    {"int_min", std::numeric_limits<std::int32_t>::min()},
    {"int_max", std::numeric_limits<std::int32_t>::max()},
    {"ratio", 0.1f},
    {"negative", -1234.5678f},
    {"Campeão", std::string("Sporting Clube de Braga")},
    {"empty_text", std::string()},
    {"clube", std::string("São Paulo · ½ ⚽")},
};

void set_value(Store& store, const Stored& c) {
    // A variant holds one type at a time, so one of these three setters runs, and the stored type
    // follows from the case.
    if (const auto* i = std::get_if<std::int32_t>(&c.value)) store.set_int(c.key, *i);
    if (const auto* f = std::get_if<float>(&c.value)) store.set_float(c.key, *f);
    if (const auto* s = std::get_if<std::string>(&c.value)) store.set_string(c.key, *s);
}

// The fallbacks (-7, -7.0 and "?") match none of the cases, so a missing value or one of the wrong
// type cannot pass. Floats are compared exactly, because they must come back without any rounding.
void expect_value(const Store& store, const Stored& c) {
    SCOPED_TRACE(c.key);
    if (const auto* i = std::get_if<std::int32_t>(&c.value)) {
        EXPECT_EQ(store.get_int(c.key, -7), *i);
    } else if (const auto* f = std::get_if<float>(&c.value)) {
        EXPECT_EQ(store.get_float(c.key, -7.0f), *f);
    } else {
        EXPECT_EQ(store.get_string(c.key, "?"), std::get<std::string>(c.value));
    }
}

TEST_F(SqliteBackendTest, ValuesPersistAcrossReopening) {
    {
        auto store = open_store();
        for (const auto& c : stored_cases) set_value(*store, c);
        store->set_int("retyped", 5);
        ASSERT_TRUE(store->save());
        // The same key changes from a number to text; the number must be gone afterwards, so
        // reading it as an int gives the fallback.
        store->set_string("retyped", "now text");
        store->set_int("pontos_7", 99);  // left pending: the destructor flushes it
    }
    {
        auto store = open_store();
        for (const auto& c : stored_cases) {
            // This key was set to 99 after the table was stored, so it is checked on its own
            // below.
            if (c.key != std::string_view("pontos_7")) expect_value(*store, c);
        }
        EXPECT_EQ(store->get_int("pontos_7"), 99);
        EXPECT_EQ(store->get_string("retyped"), "now text");
        EXPECT_EQ(store->get_int("retyped", -1), -1);
        EXPECT_EQ(store->get_int("nºjogos_1"), 0) << "keys match byte for byte, not by prefix";
        // Loading is not a change, so there is nothing to write straight after opening.
        EXPECT_EQ(store->pending(), 0u);
    }
    // The message is built only when the check fails, so front() is not reached on an empty log.
    EXPECT_TRUE(log_.lines().empty()) << log_.lines().front().text;
    EXPECT_TRUE(aside_files().empty());
}

TEST_F(SqliteBackendTest, TheFileIsReadableByTheSqliteTool) {
    if (std::system("command -v sqlite3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "sqlite3 tool not installed";
    {
        auto store = open_store();
        for (const auto& c : stored_cases) set_value(*store, c);
        ASSERT_TRUE(store->save());
    }
    // The exact text matters because it is the file's format. In a STRICT table an ANY column
    // keeps each value's type as given, which the typeof queries below rely on.
    EXPECT_EQ(sqlite_tool(".schema saved_state"),
              "CREATE TABLE saved_state(key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT;\n");
    // The journal mode is recorded in the file itself, so the tool sees it as well.
    EXPECT_EQ(sqlite_tool("PRAGMA journal_mode"), "wal\n");

    struct Case {
        const char* query;
        const char* output;
    };
    const Case cases[] = {
        {"SELECT typeof(value) FROM saved_state WHERE key='pontos_7'", "integer\n"},
        {"SELECT typeof(value) FROM saved_state WHERE key='nºjogos_10'", "integer\n"},
        {"SELECT typeof(value) FROM saved_state WHERE key='ratio'", "real\n"},
        {"SELECT typeof(value) FROM saved_state WHERE key='Campeão'", "text\n"},
        {"SELECT value FROM saved_state WHERE key='int_min'", "-2147483648\n"},
        // U+00BA and U+00E3 as their exact UTF-8 bytes, in the key and in the value.
        {"SELECT hex(key) FROM saved_state WHERE key LIKE 'n%jogos_10'", "6EC2BA6A6F676F735F3130\n"},
        {"SELECT hex(value) FROM saved_state WHERE key='clube'", "53C3A36F205061756C6F20C2B720C2BD20E29ABD\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(sqlite_tool(c.query), c.output);
    }
}

// Each case leaves a file the store cannot trust or write to. Opening must then keep the bad bytes
// under a new name, say so in the log, and start an empty file that works from then on.
TEST_F(SqliteBackendTest, ABadFileIsMovedAsideIntactAndAFreshOneStarted) {
    const std::string wal = file_.string() + "-wal";
    const std::string wal_junk = junk(3000, 7);
    // A sound file of a few pages, closed (so its WAL is checkpointed into it), as bytes.
    const auto filled_file = [&] {
        {
            auto store = open_store();
            // No save is called: the store's destructor at the end of this block writes the 400
            // values and closes the file.
            for (int i = 0; i < 400; ++i) store->set_int("pontos_" + std::to_string(i), i);
        }
        std::string bytes = read_file(file_);
        // More than four pages ensures there are pages below the table's root, so damaging page 2
        // breaks a real tree.
        EXPECT_GT(bytes.size(), 4u * 4096);
        return bytes;
    };
    struct Case {
        const char* name;
        std::function<void()> spoil;  ///< leaves a bad saved_state.db
    };
    const Case cases[] = {
        {"not a database", [&] {
             write_file(file_, junk(8192, 1));
             write_file(wal, wal_junk);
         }},
        {"a damaged page", [&] {
             // The junk covers bytes 4104 to 6103, all inside page 2 (4096 to 8191). Page 1 with
             // the header and schema stays whole, so the file still opens as a database.
             std::string bytes = filled_file();
             // Pages are 4096 bytes; page 2 is the table's b-tree root.
             bytes.replace(4096 + 8, 2000, junk(2000, 2));
             write_file(file_, bytes);
         }},
        {"a damaged page and an unmerged WAL", [&] {
             std::string bytes = filled_file();
             {
                 RawConnection other(file_);
                 // Otherwise closing this connection would merge the update into the file and
                 // remove the WAL the case needs.
                 other.keep_wal_on_close();
                 other.exec("UPDATE saved_state SET value = -1 WHERE key = 'pontos_300'");  // a leaf page only
             }
             ASSERT_GT(fs::file_size(wal), 0u);
             // These bytes were read before the update. The WAL holds the changed leaf page but no
             // copy of page 2, so replaying it cannot mend the damage.
             bytes.replace(4096 + 8, 2000, junk(2000, 3));
             write_file(file_, bytes);
         }},
        {"an index that disagrees with its table", [&] {
             // Every page still parses; only the integrity check sees the mismatch.
             std::string bytes = filled_file();
             // The last copy of the key is changed and the first is left alone. The new text is
             // also ten bytes long, so no offset in the page moves.
             const auto at = bytes.rfind("pontos_123");
             ASSERT_NE(at, bytes.find("pontos_123")) << "the key is in the table and in its index";
             bytes.replace(at, 10, "pontos_12X");
             write_file(file_, bytes);
         }},
        // Sound databases whose saved_state no save could ever be written to.
        {"a saved_state table with other columns",
         [&] { make_database(file_, "CREATE TABLE saved_state(k TEXT, v ANY); INSERT INTO saved_state VALUES ('pontos_7', 3)"); }},
        {"a saved_state table with an extra NOT NULL column", [&] {
             // A row written with just a key and a value leaves slot NULL, so the insert would
             // fail.
             make_database(file_, "CREATE TABLE saved_state(key TEXT PRIMARY KEY NOT NULL, value ANY, slot INT NOT NULL) STRICT");
         }},
        {"a saved_state view", [&] {
             // Selecting from a view works as from a table, but SQLite refuses to insert into a
             // plain one.
             make_database(file_, "CREATE TABLE kept(key TEXT, value ANY); CREATE VIEW saved_state AS SELECT * FROM kept");
         }},
        {"a trigger refusing writes", [&] {
             // The table has the right columns and reads well; the trigger shows itself only when
             // a row is inserted.
             make_database(file_,
                           "CREATE TABLE saved_state(key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT; "
                           "CREATE TRIGGER frozen BEFORE INSERT ON saved_state BEGIN SELECT RAISE(ABORT, 'no'); END");
         }},
        // Another database's WAL beside a sound save would replace it when replayed.
        {"the -wal of another store", [&] {
             filled_file();
             const fs::path other = dir_ / "other";
             fs::create_directory(other);
             // A sound WAL from a real store, but one whose pages belong to a different file.
             session_left_open(other / SqliteBackend::file_name, [](Store& s) { save_many(s, "pontos_7", 3); });
             fs::rename(other / "saved_state.db-wal", wal);
             fs::remove_all(other);
         }},
        {"the -wal of a later session over an older copy of the save", [&] {
             const std::string older = filled_file();
             { auto store = open_store(); save_many(*store, "pontos_7", 2); }
             // This WAL builds on the file as the two saves before it left it; the older bytes put
             // back below no longer match it.
             session_left_open(file_, [](Store& s) { save_many(s, "pontos_8", 2); });
             write_file(file_, older);
         }},
        {"the -wal of a database that is no store", [&] {
             filled_file();
             const fs::path other = dir_ / "other.db";
             make_database(other, "PRAGMA journal_mode=WAL");
             RawConnection raw(other);
             raw.keep_wal_on_close();
             raw.exec("CREATE TABLE saved_state(key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT; "
                      "INSERT INTO saved_state VALUES ('pontos_7', 99)");
             // Copied while the raw connection is still open. The WAL carries a whole table of the
             // right shape with 99 in it, so a replay would show up in the value read later.
             fs::copy_file(other.string() + "-wal", wal);
         }},
        {"a -wal beside an empty file", [&] {
             session_left_open(file_, [](Store& s) { save_many(s, "pontos_7", 2); });
             write_file(file_, "");
             // The "-shm" file is only an index that SQLite can rebuild from the WAL, so removing
             // it loses no data.
             fs::remove(file_.string() + "-shm");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the earlier case's files, moved copies and folders included; otherwise the count
        // of one moved file would be wrong.
        for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
        c.spoil();
        // Read before the store opens, because opening moves the file away and puts a new one in
        // its place.
        const std::string bad = read_file(file_);
        const std::string bad_wal = read_file(wal);  // empty if there is none
        log_.clear();
        {
            auto store = open_store();
            const auto aside = aside_files();
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_TRUE(log_.contains_fragment(Level::error, "moved it aside to " + aside[0].string()));
            EXPECT_EQ(read_file(aside[0]), bad);
            // Checking a WAL-mode file may add an empty WAL; it goes aside with the file.
            EXPECT_EQ(read_file(aside[0].string() + "-wal"), bad_wal);
            EXPECT_EQ(store->get_int("pontos_7", -1), -1) << "the fresh file starts empty";
            // Writing and saving shows that the fresh file is usable; the next opening must find
            // 21 with nothing in the log and no second file moved.
            store->set_int("pontos_7", 21);
            EXPECT_TRUE(store->save());
        }
        log_.clear();
        auto store = open_store();
        EXPECT_EQ(store->get_int("pontos_7"), 21);
        EXPECT_TRUE(log_.lines().empty());
        EXPECT_EQ(aside_files().size(), 1u);
    }
}

TEST_F(SqliteBackendTest, RepeatedBadFilesNeverOverwriteAnEarlierCopy) {
    // Within one second they all get the same timestamp; each later copy must take a new name.
    for (unsigned seed = 1; seed <= 3; ++seed) {
        write_file(file_, junk(4096, seed));
        // The backend alone is enough, since its constructor checks the file and moves it. It is
        // destroyed at the end of each round, so the next junk replaces a closed file.
        SqliteBackend backend(file_);
    }
    const auto aside = aside_files();
    ASSERT_EQ(aside.size(), 3u);
    std::vector<std::string> contents;
    for (const auto& p : aside) contents.push_back(read_file(p));
    for (unsigned seed = 1; seed <= 3; ++seed) {
        // Looks for each content and not for each name, so the order of the copies does not
        // matter; an overwritten copy would give a count of 0.
        EXPECT_EQ(std::count(contents.begin(), contents.end(), junk(4096, seed)), 1) << "copy " << seed;
    }
}

TEST_F(SqliteBackendTest, ASaveBlockedByAnotherWriterIsRetriedLater) {
    auto store = open_store();
    store->set_int("pontos_7", 1);
    ASSERT_TRUE(store->save());

    {
        RawConnection other(file_);
        // Takes the write lock at once without changing anything, so the store's save fails while
        // its values in memory stay readable.
        other.exec("BEGIN IMMEDIATE");
        store->set_int("pontos_7", 2);
        store->set_string("Campeão", "Benfica");
        EXPECT_FALSE(store->save());
        EXPECT_TRUE(log_.contains_fragment(Level::error, "database is locked"));
        EXPECT_TRUE(log_.contains_fragment(Level::error, "save failed"));
        // A failed save drops neither change; both wait for the next attempt.
        EXPECT_EQ(store->pending(), 2u);
        EXPECT_EQ(store->get_int("pontos_7"), 2);
        EXPECT_EQ(store->get_string("Campeão"), "Benfica");
        other.exec("ROLLBACK");
    }
    EXPECT_TRUE(store->save());
    EXPECT_EQ(store->pending(), 0u);

    // The old store has to go first: assigning directly would open the new one while the old one
    // still held the file.
    store.reset();
    store = open_store();
    EXPECT_EQ(store->get_int("pontos_7"), 2);
    EXPECT_EQ(store->get_string("Campeão"), "Benfica");
}

TEST_F(SqliteBackendTest, AFileThatCannotBeCreatedFailsEveryWrite) {
    // The parent folder does not exist, and SQLite creates files but not folders.
    const fs::path file = dir_ / "missing" / SqliteBackend::file_name;
    Store store(std::make_unique<SqliteBackend>(file));
    EXPECT_TRUE(log_.contains_fragment(Level::error, "cannot open " + file.string()));
    store.set_int("pontos_7", 4);
    EXPECT_EQ(store.get_int("pontos_7"), 4);
    EXPECT_FALSE(store.save());
    // The change stays pending after the failure and is still readable in memory.
    EXPECT_EQ(store.pending(), 1u);
    EXPECT_FALSE(fs::exists(dir_ / "missing")) << "nothing is created beside the data folder";
}

TEST_F(SqliteBackendTest, LoadSkipsValuesThatAreNoStoreType) {
    { SqliteBackend create(file_); }
    {
        RawConnection other(file_);
        // The rows sit on both sides of the int32 range: 2147483647 is loaded, while 2147483648
        // and -2147483649 are skipped, as are the blob and the NULL.
        other.exec(
            "INSERT INTO saved_state VALUES ('blob', x'00ff'), ('null', NULL), ('too_big', 2147483648), "
            "('too_small', -2147483649), ('int_max', 2147483647), ('real', 1.5), ('text', 'ok')");
    }
    Store store(std::make_unique<SqliteBackend>(file_));
    EXPECT_EQ(store.get_int("int_max"), 2147483647);
    EXPECT_EQ(store.get_float("real"), 1.5f);
    EXPECT_EQ(store.get_string("text"), "ok");
    for (const char* key : {"blob", "null", "too_big", "too_small"}) {
        SCOPED_TRACE(key);
        // Read both as a number and as text, so a skipped value cannot have been kept under the
        // other type.
        EXPECT_EQ(store.get_int(key, -1), -1);
        EXPECT_EQ(store.get_string(key, "none"), "none");
        EXPECT_TRUE(log_.contains_fragment(Level::warning, "'" + std::string(key) + "'"));
    }
}

// All the keys carry the same number within one save, so a save that was only half kept would show
// as keys that differ.
TEST_F(SqliteBackendTest, AKilledWriterLeavesTheLastCompleteSave) {
    constexpr int keys = 50;
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Saves generation after generation, every key holding the generation number, and
        // reports each completed save; it runs until killed.
        close(pipe_fds[0]);
        Store store(std::make_unique<SqliteBackend>(file_));
        for (std::int32_t generation = 1;; ++generation) {
            for (int k = 0; k < keys; ++k) store.set_int("k" + std::to_string(k), generation);
            // The writer's own failures end it with an exit code and not a signal, which the
            // WIFSIGNALED check below tells apart.
            if (!store.save()) _exit(2);
            if (write(pipe_fds[1], &generation, sizeof generation) != sizeof generation) _exit(3);
        }
    }
    // The parent gives up its writing end, so the read below ends when the child dies and does not
    // wait for ever.
    close(pipe_fds[1]);
    std::int32_t completed = 0;
    // Waits for the 40th reported save, so that the kill falls into a run of saves already under
    // way.
    while (completed < 40) {
        if (read(pipe_fds[0], &completed, sizeof completed) != sizeof completed) break;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipe_fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own after " << completed << " saves";

    Store store(std::make_unique<SqliteBackend>(file_));
    EXPECT_TRUE(aside_files().empty());
    EXPECT_FALSE(log_.contains_fragment(Level::error, ""));
    const std::int32_t generation = store.get_int("k0");
    // May be higher than the number reported: the kill can fall after a save is complete but
    // before its number has been read from the pipe.
    EXPECT_GE(generation, completed);
    for (int k = 1; k < keys; ++k) EXPECT_EQ(store.get_int("k" + std::to_string(k)), generation) << "key k" << k;
}

}  // namespace
}  // namespace platform::store

namespace platform::store {
namespace {

// The counterpart of the cases with a strange WAL: here the log belongs to the save beside it, so
// it must be replayed with no file moved and no line logged.
TEST_F(SqliteBackendTest, TheSavesOwnWalLeftByACrashIsReplayed) {
    struct Case {
        const char* name;
        std::function<void()> crash;  ///< leaves the save with its own unmerged WAL
        std::int32_t expected;        ///< "pontos_7" after the replay
    };
    const Case cases[] = {
        {"a short session", [&] { session_left_open(file_, [](Store& s) { save_many(s, "pontos_7", 3); }); }, 3},
        // A write cut short: SQLite replays the complete saves before it, and so must the check.
        {"a session killed while writing its last save", [&] {
             session_left_open(file_, [](Store& s) { save_many(s, "pontos_7", 3); });
             const fs::path wal = file_.string() + "-wal";
             // Cuts into the last frame of the log, which belongs to the third save. The replay
             // stops at the last complete save, so the value is 2 and not 3.
             fs::resize_file(wal, fs::file_size(wal) - 100);
         }, 2},
        // Past 1000 pages SQLite checkpoints into the file and starts the log again.
        {"a session long enough to restart the log", [&] {
             { auto store = open_store(); save_many(*store, "pontos_7", 5); }
             // The closed session left 5 in the file and this one counts up to 700 before it dies,
             // so an outdated part of the log would show as a smaller number.
             session_left_open(file_, [](Store& s) { save_many(s, "pontos_7", 700); });
         }, 700},
        {"a save from before the store marked its files", [&] {
             make_database(file_,
                           "PRAGMA journal_mode=WAL; "
                           "CREATE TABLE saved_state(key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT");
             // The table and this row are made by plain SQL, so the file carries nothing of the
             // store's own. The row 11 is only in the WAL.
             RawConnection old(file_);
             old.keep_wal_on_close();
             old.exec("INSERT INTO saved_state VALUES ('pontos_7', 11)");
         }, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
        c.crash();
        ASSERT_GT(fs::file_size(file_.string() + "-wal"), 0u);
        log_.clear();
        {
            auto store = open_store();
            EXPECT_EQ(store->get_int("pontos_7"), c.expected);
            EXPECT_TRUE(aside_files().empty());
            EXPECT_TRUE(log_.lines().empty()) << log_.lines().front().text;
            // Left unsaved on purpose: the store's destructor writes it, so the session after a
            // replay must also close properly.
            store->set_int("pontos_7", c.expected + 1);
        }
        // The next crash after this session is told as its own too.
        session_left_open(file_, [](Store& s) {
            s.set_int("pontos_8", 1);
            ASSERT_TRUE(s.save());
        });
        auto store = open_store();
        // With the first case this is 3 + 1 = 4, from the session that closed, while the 1 below
        // comes from the one that crashed after it.
        EXPECT_EQ(store->get_int("pontos_7"), c.expected + 1);
        EXPECT_EQ(store->get_int("pontos_8"), 1);
        EXPECT_TRUE(aside_files().empty());
    }
}

TEST_F(SqliteBackendTest, AWalInUseByAnotherProgramIsSharedNotJudged) {
    { auto store = open_store(); store->set_int("pontos_7", 1); }
    // Another program (the sqlite3 tool, say) has written a row and still holds the file open;
    // its transaction does not count saves, which a left-over WAL of the store's always does.
    int ready[2], done[2];
    // Two pipes keep the processes in step: one tells the parent that the row is written, the
    // other holds the child, with its connection open, until the parent has finished.
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RawConnection other(file_);
        other.exec("INSERT INTO saved_state VALUES ('edited', 5)");
        char byte = 1;
        if (write(ready[1], &byte, 1) != 1 || read(done[0], &byte, 1) != 1) _exit(2);
        _exit(0);
    }
    char byte = 0;
    // Blocks until the child has written its row, so the store really opens beside a WAL in use.
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    {
        auto store = open_store();
        EXPECT_EQ(store->get_int("edited"), 5);
        EXPECT_EQ(store->get_int("pontos_7"), 1);
        EXPECT_TRUE(aside_files().empty());
        EXPECT_TRUE(log_.lines().empty()) << log_.lines().front().text;
    }
    // Lets the child end only now, after the store in the block above has been closed.
    ASSERT_EQ(write(done[1], &byte, 1), 1);
    int status = 0;
    waitpid(child, &status, 0);
    for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

/// Runs `check` in a child process that cannot write where its owner can (root drops to
/// nobody); returns what the child found wrong, empty when nothing.
std::string as_unprivileged(const std::function<std::string()>& check) {
    // The child works on its own copy of memory, so what it logs or changes is not seen here; its
    // findings come back as text through the pipe.
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        close(pipe_fds[0]);
        // Root is not held back by permission bits. The group goes first, because after giving up
        // the user the process may no longer change its group.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        const std::string found = check();
        if (write(pipe_fds[1], found.data(), found.size()) < 0) _exit(4);
        _exit(0);
    }
    // While this end stayed open the read loop below would never see the end of the data.
    close(pipe_fds[1]);
    std::string found;
    char buf[256];
    // Reads everything before waiting for the child, since a child blocked on a full pipe would
    // not exit.
    for (ssize_t n; (n = read(pipe_fds[0], buf, sizeof buf)) > 0;) found.append(buf, static_cast<std::size_t>(n));
    close(pipe_fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child failed: " + std::to_string(status);
    return found;
}

TEST_F(SqliteBackendTest, AReadOnlySaveIsShownWithOneWarning) {
    struct Case {
        const char* name;
        fs::perms folder;
        fs::perms file;
    };
    const fs::perms read_only = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // A folder needs its execute bits for the files in it to be reached at all; without them the
    // save could not even be read.
    const fs::perms searchable = read_only | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    // The second case has a writable file, yet SQLite must be able to create the "-wal" and "-shm"
    // files beside it, which the folder forbids.
    const Case cases[] = {
        {"a read-only file", fs::perms::all, read_only},
        {"a read-only folder", searchable, read_only | fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder must be writable again before the loop below can empty it.
        fs::permissions(dir_, fs::perms::all);
        for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
        {
            // Closed before the permissions change, so the values are merged into the file and no
            // WAL is left over.
            auto store = open_store();
            store->set_int("Jornada_2", 6);
            store->set_string("nome_0", "Campeão");
        }
        const std::string before = read_file(file_);
        fs::permissions(file_, c.file);
        fs::permissions(dir_, c.folder);
        const std::string found = as_unprivileged([&] {
            std::string wrong;
            log_.clear();
            {
                auto store = open_store();
                if (store->access() != Access::read_only) wrong += "not read-only; ";
                if (store->get_int("Jornada_2") != 6 || store->get_string("nome_0") != "Campeão") wrong += "career not loaded; ";
                // Three failed saves, with the opening before and the closing after them, may
                // leave only one line in the log.
                for (int round = 7; round <= 9; ++round) {
                    store->set_int("Jornada_2", round);
                    if (store->save()) wrong += "a save claimed success; ";
                }
                if (store->get_int("Jornada_2") != 9) wrong += "changes not kept in play; ";
            }
            // Looked at after the store is gone, so its last attempt to write the pending changes
            // is covered as well.
            const auto& lines = log_.lines();
            if (lines.size() != 1 || lines[0].level != Level::warning ||
                lines[0].text.find("changes cannot be saved") == std::string::npos) {
                wrong += "log: ";
                for (const auto& line : lines) wrong += "[" + line.text + "] ";
            }
            return wrong;
        });
        // Given back before the checks, because an ordinary user could not delete the files from a
        // read-only folder when the test ends.
        fs::permissions(dir_, fs::perms::all);
        EXPECT_EQ(found, "");
        // The bytes are the same as before, so the refused saves left no trace in the file.
        EXPECT_EQ(read_file(file_), before);
        EXPECT_TRUE(aside_files().empty());
    }
}

}  // namespace
}  // namespace platform::store
