#include <gtest/gtest.h>

#include <filesystem>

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
    EXPECT_EQ(version.out.rfind("parador ", 0), 0u);
}

TEST(CommandLine, UsageErrorsExitWithTwoAndOneLine) {
    TempDir dir;
    const auto blocker = dir.write("not-a-folder", "x");
    const auto bad_script = dir.write("bad.txt", "frames 1\nfly away\n");
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const std::vector<Case> cases = {
        {{"--bogus"}, "--bogus"},
        {{"--seed", "many"}, "--seed"},
        {{"--headless", "--data-dir", (blocker / "save").string()}, "cannot create the data folder"},
        {{"--headless", "--data-dir", dir.path().string(), "--script", bad_script.string()}, "line 2: fly away: unknown command"},
        {{"--headless", "--script", (dir.path() / "missing.txt").string()}, "missing.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.says);
        const auto run = run_parador(c.args);
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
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

    const auto failed = run_parador({"--headless", "--data-dir", data.string(), "--script", failing.string()});
    EXPECT_NE(failed.exit_code, 0);
    EXPECT_NE(failed.err.find("line 2: expect-active nobody true"), std::string::npos) << failed.err;
}
