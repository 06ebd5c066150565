/*
 * Starts the game with different arguments and checks the exit code, the output streams and the
 * files left in the data folder. It covers the informational options, a table of usage errors,
 * scripts that pass or fail, and the exit after one frame. Each test works with its own temporary
 * folder where it needs files, so runs share a save only where a test passes the same folder
 * twice.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/run_program.hpp"

using test_support::run_parador;
using test_support::TempDir;

TEST(CommandLine, HelpAndVersionGoToStdoutAndSucceed) {
    const auto help = run_parador({"--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_NE(help.out.find("--data-dir"), std::string::npos);
    EXPECT_NE(help.out.find("--script"), std::string::npos);
    const auto version = run_parador({"--version"});
    EXPECT_EQ(version.exit_code, 0);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(version.out.rfind("parador ", 0), 0u);
}

TEST(CommandLine, UsageErrorsExitWithTwoAndOneShortLine) {
    TempDir dir;
    // An ordinary file: a data folder asked for beneath it cannot be created.
    const auto blocker = dir.write("not-a-folder", "x");
    const auto bad_script = dir.write("bad.txt", "frames 1\nfly away\n");
    const auto huge_script = dir.write("huge.txt", "frames 1\n" + std::string(10u << 20, 'z') + "\n");
    const auto data = dir.path().string();
    const auto save_is_a_folder = dir.path() / "odd";
    // A folder takes the name of the save, so the game meets something there that it cannot open
    // as a file.
    std::filesystem::create_directories(save_is_a_folder / "saved_state.db");
    const std::string autoplay_range = "parador: --autoplay: N must be a whole number from 1 to 100000\n";
    const std::string seed_range = "parador: --seed: N must be a whole number from 0 to 4294967295\n";
    struct Case {
        std::vector<std::string> args;
        std::string says;  ///< the whole of stderr when it starts with "parador: ", else a part of it
    };
    // Numeric limits are probed from just outside: 0 and 100001 for --autoplay, -1 and 4294967296
    // for --seed, the latter one more than 32 unsigned bits can hold.
    const std::vector<Case> cases = {
        {{"--bogus"}, "parador: unknown option --bogus (see --help)\n"},
        {{"--headless", "stray"}, "parador: unexpected argument stray (see --help)\n"},
        {{"--autoplay", "0"}, autoplay_range},
        {{"--autoplay", "-5"}, autoplay_range},
        {{"--autoplay", "abc"}, autoplay_range},
        {{"--autoplay", "100001"}, autoplay_range},
        {{"--autoplay"}, "parador: --autoplay: needs a value\n"},
        {{"--seed", "many"}, seed_range},
        {{"--seed", "-1"}, seed_range},
        {{"--seed", "4294967296"}, seed_range},
        {{"--data-dir", ""}, "parador: --data-dir: DIR must not be empty\n"},
        {{"--windowed", "--fullscreen"}, "parador: --windowed and --fullscreen cannot be used together\n"},
        {{"--headless", "--fullscreen"}, "parador: --headless and --fullscreen cannot be used together\n"},
        {{"--autoplay", "3", "--script", bad_script.string()}, "parador: --autoplay and --script cannot be used together\n"},
        {{"--exit-after-first-frame", "--autoplay", "3"}, "parador: --exit-after-first-frame and --autoplay cannot be used together\n"},
        {{"--exit-after-first-frame", "--script", bad_script.string()},
         "parador: --exit-after-first-frame and --script cannot be used together\n"},
        {{"--headless", "--script", (dir.path() / "missing.txt").string()}, "--script: no file "},
        {{"--headless", "--script", data}, " is a folder\n"},
        {{"--headless", "--data-dir", (blocker / "save").string()}, "cannot create the data folder"},
        {{"--headless", "--data-dir", "/proc", "--autoplay", "1"}, "parador: cannot create the save in /proc: "},
        {{"--headless", "--data-dir", save_is_a_folder.string(), "--autoplay", "1"}, "saved_state.db is not a file (move it away"},
        {{"--headless", "--data-dir", data, "--script", bad_script.string()}, "line 2: fly away: unknown command"},
        {{"--headless", "--data-dir", data, "--script", huge_script.string()}, ": line 2: 10485760 bytes long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.says);
        const auto run = run_parador(c.args);
        EXPECT_EQ(run.exit_code, 2);
        // An entry with both the program prefix and a final newline is the complete message and
        // must match exactly. The others are fragments, mostly because the real message holds a
        // temporary path; the /proc entry has the prefix but no newline, so it is searched for as
        // well.
        if (c.says.rfind("parador: ", 0) == 0 && c.says.back() == '\n') {
            EXPECT_EQ(run.err, c.says);
        } else {
            EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        }
        // One newline in total means a single line with no extra log output. The size limit below
        // also keeps the huge script line from being echoed back.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_LT(run.err.size(), 200u) << run.err;
    }
}

TEST(CommandLine, ScriptRunsHeadlessAndNamesTheFailingLine) {
    TempDir dir;
    const auto data = dir.path() / "data";
    const auto ok = dir.write("ok.txt", "frames 3\nwait 0.5\nexpect-active nobody false\nquit\n");
    const auto failing = dir.write("failing.txt", "frames 1\nexpect-active nobody true\nframes 1\n");

    const auto passed = run_parador({"--headless", "--seed", "1", "--data-dir", data.string(), "--script", ok.string()});
    EXPECT_EQ(passed.exit_code, 0) << passed.err;
    EXPECT_TRUE(std::filesystem::exists(data / "saved_state.db"));
    EXPECT_TRUE(std::filesystem::exists(data / "parador.log"));

    // Runs on the folder the passing script has just used, so the failure is tested with a save
    // already present.
    const auto failed = run_parador({"--headless", "--data-dir", data.string(), "--script", failing.string()});
    EXPECT_NE(failed.exit_code, 0);
    EXPECT_NE(failed.err.find("line 2: expect-active nobody true"), std::string::npos) << failed.err;
}

// What the start-up benchmark times: the game up to its first presented frame, which it says on
// stdout, then a normal exit that keeps the save and the log.
TEST(CommandLine, ExitAfterTheFirstFrameSaysSoAndEndsWell) {
    TempDir dir;
    const auto data = dir.path() / "data";
    // The data subfolder has not been created here, so the run must make it before it can leave a
    // save and a log.
    const auto run = run_parador({"--headless", "--data-dir", data.string(), "--exit-after-first-frame"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, "first frame presented\n");
    EXPECT_TRUE(std::filesystem::exists(data / "saved_state.db"));
    std::ifstream log(data / "parador.log");
    // The braces matter: with parentheses this could be parsed as a function declaration instead
    // of a string read from the log.
    const std::string text{std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("[debug] Screen \"menu\" loaded"), std::string::npos) << text;
    EXPECT_NE(text.find("PARADOR closes after 1 frames"), std::string::npos) << text;

    const auto help = run_parador({"--help"});
    EXPECT_NE(help.out.find("--exit-after-first-frame"), std::string::npos) << help.out;
}
