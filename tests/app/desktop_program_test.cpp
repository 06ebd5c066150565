#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/window_memory.hpp"
#include "support/environment.hpp"
#include "support/run_program.hpp"
#include "support/virtual_display.hpp"

using test_support::run_parador;
using test_support::slurp;
using test_support::TempDir;
using test_support::VirtualDisplay;

extern char** environ;

namespace {

int match_count(const std::string& text, const std::regex& pattern) {
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

// A season and the first round of the next, played by the computer's keeper: the log file tells
// the whole story at its default level, with no -v.
TEST(DesktopProgram, TheLogTellsOfTheStartTheScreensEachBookedRoundTheChampionAndTheExit) {
    TempDir data;
    test_support::skip_connection_check(data.path());
    const auto run = run_parador({"--headless", "--seed", "3", "--data-dir", data.path().string(), "--autoplay", "14"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string log = slurp(data.path() / "parador.log");

    EXPECT_EQ(match_count(log, std::regex(R"(\[info\] PARADOR \S+ starts: data folder /\S+, video \S+, audio .+, renderer \S+)")), 1) << log;
    for (const char* screen : {"menu", "NewGame", "Tabela", "select", "loading", "field"}) {
        EXPECT_NE(log.find(std::string("[debug] Screen \"") + screen + "\" loaded"), std::string::npos) << screen;
    }
    const std::regex booked(R"(\[info\] Round (\d+) booked: .+ \d+ - \d+ .+)");
    EXPECT_EQ(match_count(log, booked), 14) << log;
    for (int round = 1; round <= 13; ++round) {
        EXPECT_NE(log.find("[info] Round " + std::to_string(round) + " booked: "), std::string::npos) << round;
    }
    EXPECT_EQ(match_count(log, std::regex(R"(\[info\] Season 1 ends: .+ are the champions)")), 1) << log;
    EXPECT_LT(log.find("Round 13 booked"), log.find("Season 1 ends")) << log;
    EXPECT_EQ(match_count(log, std::regex(R"(\[info\] PARADOR closes after \d+ frames\n$)")), 1) << "the exit is the last line";

    // The terminal had the same story without the debug lines.
    EXPECT_NE(run.err.find("Season 1 ends: "), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("[debug]"), std::string::npos) << run.err;
}

// Without --data-dir the log is in the XDG state folder, and a log an older version kept beside
// the save moves there, once, with a line saying so.
TEST(DesktopProgram, WithoutADataFolderTheLogGoesToTheStateFolderAndTheOldOneMovesThere) {
    TempDir home;
    test_support::Environment environment;
    environment.set("HOME", home.path().string());
    for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) environment.set(name, std::nullopt);
    const auto saves = home.path() / ".local/share/parador";
    const auto logs = home.path() / ".local/state/parador";
    test_support::skip_connection_check(saves);
    std::ofstream(saves / "parador.log") << "2026-01-02 10:00:00.000 [info] a line of the old log\n";
    const auto script = home.write("frames.txt", "frames 3\nquit\n");

    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        const auto run = run_parador({"--headless", "--script", script.string()});
        ASSERT_EQ(run.exit_code, 0) << run.err;
        EXPECT_FALSE(std::filesystem::exists(saves / "parador.log")) << "a log beside the save";
        const std::string log = slurp(logs / "parador.log");
        EXPECT_NE(log.find("a line of the old log"), std::string::npos) << log;
        EXPECT_EQ(match_count(log, std::regex(R"(\[info\] The log moved from \S+/\.local/share/parador to \S+/\.local/state/parador)")), 1)
            << log;
        EXPECT_EQ(match_count(log, std::regex(R"(\[info\] PARADOR closes after)")), start) << log;
    }
}

// The real window on a real (virtual) X display: it opens where it was left, a place off every
// display comes back on the display, the place is kept on closing (in the --data-dir folder, not
// the account's config folder), and ALSA, finding no sound card, says nothing on the terminal.
TEST(DesktopProgram, ARealWindowComesBackWhereItWasLeftAndOntoTheDisplay) {
    VirtualDisplay display;
    if (display.name().empty()) GTEST_SKIP() << "no Xvfb to open a window on (tools/packages.txt lists xvfb)";
    TempDir home;
    ::setenv("DISPLAY", display.name().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
    // Under the sanitizers, LeakSanitizer itself crashes at the exit of a program that drew with
    // the GL driver (its threads); this test is about the window, so the leak check is left out.
    if (const char* asan = std::getenv("ASAN_OPTIONS")) ::setenv("ASAN_OPTIONS", (std::string(asan) + ":detect_leaks=0").c_str(), 1);
    const auto data = home.path() / "data";
    const auto memory = data / "window.conf";
    const auto script = home.write("close.txt", "frames 5\nquit\n");
    auto open_and_close = [&] {
        return run_parador({"--data-dir", data.string(), "--script", script.string()});
    };

    struct Case {
        std::string what;
        app::WindowMemory left;
        app::WindowMemory back;
    };
    const std::vector<Case> cases{
        {"on the display: the same place", {{100, 60, 405, 720}, false}, {{100, 60, 405, 720}, false}},
        {"off every display: centred on it", {{-5000, 4000, 405, 720}, false}, {{437, 152, 405, 720}, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(app::write_window_memory(memory, c.left));
        const auto run = open_and_close();
        ASSERT_EQ(run.exit_code, 0) << "on display " << display.name() << ": " << run.err;
        EXPECT_EQ(app::read_window_memory(memory), c.back);
        EXPECT_EQ(run.err.find("ALSA lib"), std::string::npos) << run.err;  // ALSA's own lines start so
        EXPECT_FALSE(std::filesystem::exists(home.path() / "parador")) << "the account's config folder was touched";
    }
    ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
