/*
 * Runs the whole program without a window on a script that taps two links and then opens the
 * statistics, and judges it by its exit code and error output. The links must appear there as
 * recorded, with the addresses from the build settings.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/build_settings.hpp"
#include "support/run_program.hpp"

using test_support::run_parador;
using test_support::TempDir;

// A headless run records the links it is asked to open and never starts a browser.
TEST(SettingsProgram, AHeadlessRunOpensNoLinkAndTheStatisticsShow) {
    TempDir data;
    // The data folder is new, so no best level is stored and the statistics show a dash. The two
    // expect-text lines have no check of their own below; the exit code stands for them.
    const auto script = data.write("links.txt",
                                   "load settings\n"
                                   "frames 2\n"
                                   "tap Website\n"
                                   "tap OutrosJogos\n"
                                   "load stats\n"
                                   "frames 2\n"
                                   "expect-text Valor_level -\n"
                                   "expect-text Legenda_level Best match level\n"
                                   "key Escape\n");
    const auto run = run_parador({"--headless", "-v", "--data-dir", data.path().string(), "--script", script.string()});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    const std::string recorded = "Link not opened (no browser in this run): ";
    EXPECT_NE(run.err.find(recorded + std::string(build_settings::maker_site)), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(recorded + std::string(build_settings::store_web) + "/store/apps/details?id=" +
                           std::string(build_settings::other_game_store_id)),
              std::string::npos)
        << run.err;
}
