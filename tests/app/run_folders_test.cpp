/*
 * Checks where a run keeps its files and how an old log is brought to its place. run_folders picks
 * the four folders, settle_log then readies the state folder and moves logs left beside the save,
 * and log_file names the log in use. The moves are tried on real files in temporary folders, with
 * contents that tell old logs from new ones.
 */
#include "app/run_folders.hpp"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/environment.hpp"
#include "support/run_program.hpp"

namespace app {
namespace {

using test_support::Environment;
using test_support::TempDir;

// A file that cannot be opened reads as empty text, so a missing log fails the comparison instead
// of throwing.
std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(RunFolders, WithADataFolderEveryFileStaysInItOtherwiseEachKindHasItsXdgFolder) {
    Environment environment;
    environment.set("HOME", "/home/keeper");
    for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) environment.set(name, std::nullopt);
    // The first argument is the folder asked for, empty when none was; the second is the data
    // folder in use. When one is asked for, only the cache gets a subfolder of its own.
    EXPECT_EQ(run_folders("/srv/profile", "/srv/profile"),
              (RunFolders{"/srv/profile", "/srv/profile", "/srv/profile/cache", "/srv/profile"}));
    EXPECT_EQ(run_folders("", "/home/keeper/.local/share/parador"),
              (RunFolders{"/home/keeper/.local/share/parador", "/home/keeper/.config/parador", "/home/keeper/.cache/parador",
                          "/home/keeper/.local/state/parador"}));
    EXPECT_EQ(log_file(run_folders("", "/home/keeper/.local/share/parador")), "/home/keeper/.local/state/parador/parador.log");
}

TEST(RunFolders, AnOldLogBesideTheSaveMovesToTheStateFolderOnce) {
    struct Case {
        std::string what;
        std::vector<std::string> old_logs;   ///< beside the save
        std::vector<std::string> new_logs;   ///< in the state folder already
        std::vector<std::string> in_the_way;  ///< folders in the state folder where a log would go
        // The old logs expected to move; those not named here must still lie beside the save.
        std::vector<std::string> moved;
        bool noted, failed;
    };
    // The last row fails halfway: parador.log moves, parador.1.log is blocked and stays. The first
    // move is not undone, so the result has both a note and the failure mark.
    const std::vector<Case> cases{
        {"the log and its rotated files move", {"parador.log", "parador.1.log", "parador.2.log"}, {}, {},
         {"parador.log", "parador.1.log", "parador.2.log"}, true, false},
        {"a log in the state folder already: nothing moves", {"parador.log"}, {"parador.log"}, {}, {}, false, false},
        {"no old log: nothing to do", {}, {}, {}, {}, false, false},
        {"a move that fails leaves the old log and says so", {"parador.log", "parador.1.log"}, {}, {"parador.1.log"},
         {"parador.log"}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const RunFolders folders{dir.path() / "data", dir.path() / "config", dir.path() / "cache", dir.path() / "state"};
        std::filesystem::create_directories(folders.data);
        // Each file holds its own name after "old", so a log moved to the wrong name would be
        // noticed.
        for (const auto& name : c.old_logs) std::ofstream(folders.data / name) << "old " << name << '\n';
        for (const auto& name : c.new_logs) {
            // The state folder is made here only when a case needs something in it. In the other
            // cases settle_log has to create it, which is checked after the call.
            std::filesystem::create_directories(folders.state);
            std::ofstream(folders.state / name) << "new " << name << '\n';
        }
        // A folder with another inside it stands where the log should go; a file cannot be renamed
        // over that.
        for (const auto& name : c.in_the_way) std::filesystem::create_directories(folders.state / name / "full");

        const LogMove move = settle_log(folders);
        EXPECT_TRUE(std::filesystem::is_directory(folders.state));
        EXPECT_EQ(!move.note.empty(), c.noted) << move.note;
        EXPECT_EQ(move.failed, c.failed) << move.note;
        for (const auto& name : c.old_logs) {
            const bool moved = std::find(c.moved.begin(), c.moved.end(), name) != c.moved.end();
            EXPECT_EQ(std::filesystem::exists(folders.data / name), !moved) << name;
            if (moved) {
                EXPECT_EQ(slurp(folders.state / name), "old " + name + "\n");
            }
        }
        // Logs that were in the state folder before must keep their own text, so an old log may
        // not overwrite them.
        for (const auto& name : c.new_logs) EXPECT_EQ(slurp(folders.state / name), "new " + name + "\n");
    }
}

// Data and state are the same folder here, so the log is already in its place: settle_log must
// neither report a move nor lose the file by moving it onto itself.
TEST(RunFolders, ADataFolderOfItsOwnKeepsItsLogWhereItIs) {
    TempDir dir;
    std::ofstream(dir.path() / "parador.log") << "kept\n";
    const RunFolders folders = run_folders(dir.path(), dir.path());
    EXPECT_TRUE(settle_log(folders).note.empty());
    EXPECT_EQ(slurp(log_file(folders)), "kept\n");
}

}  // namespace
}  // namespace app
