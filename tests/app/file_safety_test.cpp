// The game's own files under hostile folders: a symbolic link where one of them should be is
// never written through (the game may run as root), stray entries beside the save are set
// aside without costing the career, and the game still starts on such a folder.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <string>

#include "app/window_memory.hpp"
#include "platform/log/log.hpp"
#include "platform/render/screenshot.hpp"
#include "platform/services/service_file.hpp"
#include "platform/store/sqlite_backend.hpp"
#include "platform/store/store.hpp"
#include "support/run_program.hpp"
#include "support/saved_league.hpp"

namespace {

namespace fs = std::filesystem;
using platform::log::Level;
using platform::store::SqliteBackend;
using platform::store::Store;
using test_support::slurp;
using test_support::TempDir;

// An ASSERT_ failure here returns from this helper only; the constructor that calls it still goes
// on.
void make_database(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The doubled quote is SQL's escape for a single one. The row gives the file real content, so
    // a write through a link to it would show in its bytes.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE kept(x); INSERT INTO kept VALUES ('someone else''s data')", nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The connection is closed before the caller takes its copy of the bytes, so nothing of this
    // helper's own can change the file afterwards.
    sqlite3_close(db);
}

/// Files whose bytes must come through untouched: an empty file and another program's database.
struct Victims {
    // Makes both files first and only then reads them; the stored bytes are the state that
    // expect_untouched compares with later.
    explicit Victims(const fs::path& folder) : empty(folder / "empty"), database(folder / "other.db") {
        // The unnamed stream creates the file and closes it again at the end of this statement.
        std::ofstream{empty};
        make_database(database);
        empty_bytes = slurp(empty);
        database_bytes = slurp(database);
    }
    // Reads the files by their own paths and not through the link, so it still sees a change after
    // the link itself has been replaced or moved.
    void expect_untouched() const {
        EXPECT_EQ(slurp(empty), empty_bytes);
        EXPECT_EQ(slurp(database), database_bytes);
    }
    fs::path empty, database;
    std::string empty_bytes, database_bytes;
};

// Each call opens the save anew. Used as a temporary, as in `save_in(folder).get_int(...)`, the
// store is gone at the end of the statement, so the value it gave came from the disk and not from
// an earlier store's memory.
Store save_in(const fs::path& folder) { return Store(std::make_unique<SqliteBackend>(folder / SqliteBackend::file_name)); }

// Counts the direct entries of the folder whose file name contains `part`; subfolders are not
// searched, and the folder's own path cannot match by accident.
int entries_named(const fs::path& folder, const std::string& part) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) count += entry.path().filename().string().find(part) != std::string::npos;
    return count;
}

// Six files are tried against two link targets, twelve rounds in all. Both targets are needed:
// SQLite takes an empty file for a new, empty database and would fill it, while a real database
// would open as if it were the game's own.
TEST(FileSafety, ALinkWhereAFileOfTheGamesOwnShouldBeIsNeverWrittenThrough) {
    struct Case {
        const char* file;  ///< made a link, relative to the folder
        // Does the game's usual write and checks its result. It gets the folder, not the link,
        // because the file it names may differ from the one that is linked.
        std::function<void(const fs::path& folder)> write;
        const char* warning;  ///< what the log says, when it is the game's own log that tells
    };
    const Case cases[] = {
        {"parador.log",
         [](const fs::path& folder) {
             // The log object ends with the lambda, so it is destroyed before the linked file is
             // compared.
             platform::log::Log file_log({.to_stderr = false, .file = folder / "parador.log"});
             platform::log::info("a line for the log");
         },
         ""},
        {"saved_state.db",
         [](const fs::path& folder) {
             {
                 // The inner block destroys this store before the save is opened again below.
                 Store save = save_in(folder);
                 save.set_int("pontos_3", 9);
                 EXPECT_TRUE(save.save());
             }
             // A second store reads the 9 back, which shows that the value went to a file at the
             // save's path and did not just stay in memory.
             EXPECT_EQ(save_in(folder).get_int("pontos_3"), 9) << "a fresh save was started in place of the link";
         },
         "is a symbolic link to "},
        {"services.db",
         [](const fs::path& folder) {
             platform::services::ServiceFile services;
             services.open(folder / platform::services::ServiceFile::file_name);
             services.set("consent.answer", "accepted");
             // The same object is asked again, so this holds only for the running game; it says
             // nothing of what a later start would find.
             EXPECT_EQ(services.get("consent.answer"), "accepted") << "kept in memory for the run";
         },
         "is a symbolic link to "},
        {"window.conf",
         [](const fs::path& folder) {
             // This read has to come before the write: the link must count as no memory at all,
             // whereas after the write a readable file stands at the same path.
             EXPECT_EQ(app::read_window_memory(folder / "window.conf"), std::nullopt);
             EXPECT_TRUE(app::write_window_memory(folder / "window.conf", {{10, 20, 300, 500}, false}));
             EXPECT_EQ(app::read_window_memory(folder / "window.conf"), (app::WindowMemory{{10, 20, 300, 500}, false}));
         },
         "it is a symbolic link"},
        {"window.conf.new",
         [](const fs::path& folder) {
             // The link is on the neighbouring name window.conf.new while both calls name
             // window.conf: a link there must neither make the write fail nor lead it astray.
             EXPECT_TRUE(app::write_window_memory(folder / "window.conf", {{10, 20, 300, 500}, true}));
             EXPECT_EQ(app::read_window_memory(folder / "window.conf"), (app::WindowMemory{{10, 20, 300, 500}, true}));
         },
         ""},
        {"cache/sharedImage.png",
         [](const fs::path& folder) {
             // Two by two pixels of three bytes each make the 12 bytes, all 200, so the picture
             // read back can be compared byte for byte.
             const platform::render::RgbImage picture{2, 2, std::vector<std::uint8_t>(12, 200)};
             std::string problem;
             EXPECT_TRUE(platform::render::write_png(folder / "cache" / "sharedImage.png", picture, problem)) << problem;
             platform::render::RgbImage back;
             EXPECT_TRUE(platform::render::read_picture(folder / "cache" / "sharedImage.png", back, problem)) << problem;
             EXPECT_EQ(back.rgb, picture.rgb);
         },
         ""},
    };
    for (const Case& c : cases) {
        for (const bool to_database : {false, true}) {
            SCOPED_TRACE(std::string(c.file) + (to_database ? " linked to a database" : " linked to an empty file"));
            // A new folder for each round, so that no link or replaced file from the round before
            // is met.
            TempDir dir;
            const Victims victims(dir.path());
            // The victims lie beside this folder and not in it, so the link leads out of the
            // folder that the game is given.
            const fs::path folder = dir.path() / "folder";
            const fs::path link = folder / c.file;
            // The parent is made rather than the folder alone, because a case may name a
            // subfolder: cache/sharedImage.png needs folder/cache.
            fs::create_directories(link.parent_path());
            fs::create_symlink(to_database ? victims.database : victims.empty, link);
            // Capturing starts before the write, or the warnings it gives would be missed.
            platform::log::Log log({.to_stderr = false, .capture = true});

            c.write(folder);

            victims.expect_untouched();
            // Looks at the first character, so a case with an empty warning asks nothing of the
            // log. Either level will do for the others.
            if (*c.warning) {
                EXPECT_TRUE(log.contains_fragment(Level::warning, c.warning) || log.contains_fragment(Level::error, c.warning));
            }
            // Asked of every case: a link in the way must not end as a plain failure to open.
            EXPECT_FALSE(log.contains_fragment(Level::error, "cannot open"));
        }
    }
}

// Saves a career, plants a stray entry under a name SQLite uses beside its database (write-ahead
// log, shared memory, rollback journal), then opens the save again. Three suffixes with three
// kinds of entry make nine rounds.
TEST(FileSafety, StrayEntriesBesideTheSaveAreSetAsideAndTheCareerGoesOnWritable) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& companion, const fs::path& elsewhere)> make;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& companion, const fs::path&) { fs::create_directory(companion); }},
        {"a link to a file", [](const fs::path& companion, const fs::path& elsewhere) {
             // The stream is a temporary, so the text is written and closed before the link to it
             // is made.
             std::ofstream{elsewhere} << "not SQLite's";
             fs::create_symlink(elsewhere, companion);
         }},
        {"a dangling link", [](const fs::path& companion, const fs::path& elsewhere) { fs::create_symlink(elsewhere, companion); }},
    };
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(suffix) + " that is " + c.name);
            TempDir dir;
            const fs::path elsewhere = dir.path() / "elsewhere";
            {
                // The block closes the store first, so the entry is planted beside a database that
                // this test no longer has open.
                Store save = save_in(dir.path());
                save.set_int("Ronda_1", 2);
                ASSERT_TRUE(save.save());
            }
            fs::path companion = dir.path() / SqliteBackend::file_name;
            // `+=` joins the suffix to the file name itself, giving saved_state.db-wal; `/` would
            // name an entry inside a folder.
            companion += suffix;
            c.make(companion, elsewhere);
            // For the folder and the dangling link no file exists here yet. The comparison at the
            // end expects the same reading as now, so a file created through the dangling link
            // would show once it had content.
            const std::string elsewhere_bytes = slurp(elsewhere);
            platform::log::Log log({.to_stderr = false, .capture = true});
            {
                Store save = save_in(dir.path());
                EXPECT_EQ(save.access(), platform::store::Access::read_write);
                EXPECT_EQ(save.get_int("Ronda_1"), 2) << "the career is kept";
                // Reading the old value is not enough: a second one is written to prove that the
                // save takes changes, and a fresh store reads it back below.
                save.set_int("Ronda_2", 2);
                EXPECT_TRUE(save.save());
            }
            EXPECT_TRUE(log.contains_fragment(Level::warning, "not SQLite's own file; moved it aside to"));
            EXPECT_EQ(save_in(dir.path()).get_int("Ronda_2"), 2);
            EXPECT_EQ(slurp(elsewhere), elsewhere_bytes);
            // A count of two would mean that something else, such as the database itself, had been
            // set aside as well.
            EXPECT_EQ(entries_named(dir.path(), ".corrupt-"), 1) << "only the stray entry is set aside";
        }
    }
}

// The program itself on such folders: it starts, says what it found, and books its round.
TEST(FileSafety, TheGameStartsOnAFolderWithADanglingSaveLinkOrAFolderForItsWal) {
    struct Case {
        const char* name;
        // Runs after the data folder is made and before the program starts.
        std::function<void(const fs::path& data)> spoil;
        const char* said;  ///< on the terminal
    };
    const Case cases[] = {
        {"a dangling link for the save",
         [](const fs::path& data) { fs::create_symlink(data / "gone.db", data / SqliteBackend::file_name); },
         "saved_state.db is a symbolic link to "},
        {"a folder for the save's -wal",
         [](const fs::path& data) {
             test_support::skip_connection_check(data);
             fs::create_directory(data / "saved_state.db-wal");
         },
         "saved_state.db-wal was a folder, not SQLite's own file; moved it aside to "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path data = dir.path() / "data";
        fs::create_directories(data);
        c.spoil(data);
        // One round is asked for with a fixed seed, which is why the saved league must show
        // exactly one round played.
        const auto run = test_support::run_parador({"--headless", "--dev-server", "--data-dir", data.string(), "--seed", "5", "--autoplay", "1"});
        // A failure here leaves the whole test, so the cases after it are not run.
        ASSERT_EQ(run.exit_code, 0) << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("cannot be written"), std::string::npos) << run.err;
        // The save is read from disk after the program has ended, at the very path that held the
        // dangling link in the first case.
        const auto league = test_support::read_saved_league(data / SqliteBackend::file_name);
        EXPECT_TRUE(league.problems.empty());
        EXPECT_EQ(league.progress.rounds_played, 1) << "the round is booked in a writable save";
    }
}

}  // namespace
