// The game killed at random moments while it plays league rounds on one data folder: after
// every kill the save must be sound, its league consistent and every booked round still there,
// and the game must start again from it. PARADOR_KILLS and PARADOR_KILL_SEED set the count
// and the seed (tools/kill-soak.sh runs 500).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "support/run_program.hpp"
#include "support/saved_league.hpp"

using test_support::LeagueProgress;
using test_support::read_saved_league;
using test_support::StartedProgram;
using test_support::env_number;
using test_support::TempDir;

namespace {

namespace fs = std::filesystem;

int files_moved_aside(const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        count += entry.path().filename().string().find(".corrupt-") != std::string::npos ? 1 : 0;
    }
    return count;
}


constexpr int signal_kill_exit = 128 + 9;

/// How long a start and one round take with this build on this machine, measured on a folder of
/// its own: kills then land in start-ups, matches and saves alike, however fast the build runs.
std::chrono::milliseconds start_and_round_time() {
    TempDir scratch;
    test_support::skip_connection_check(scratch.path() / "data");
    const auto started = std::chrono::steady_clock::now();
    const auto run = test_support::run_parador(
        {"--headless", "--data-dir", (scratch.path() / "data").string(), "--seed", "1", "--autoplay", "1"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
}

}  // namespace

TEST(CrashSafety, KilledAtRandomMomentsTheSaveKeepsEveryBookedRoundAndTheGameStartsAgain) {
    const unsigned long kills = env_number("PARADOR_KILLS", 20);
    std::mt19937 random(static_cast<std::mt19937::result_type>(env_number("PARADOR_KILL_SEED", 20261223)));
    // Lives of up to three starts and rounds: some end in the start-up, most a round or two in.
    std::uniform_int_distribution<long long> life_ms(0, 3 * start_and_round_time().count());
    TempDir dir;
    const fs::path data = dir.path() / "data";
    const fs::path save = data / "saved_state.db";
    test_support::skip_connection_check(data);

    LeagueProgress before;
    int seasons_begun = 0;
    unsigned long survived = 0;
    for (unsigned long kill = 1; kill <= kills; ++kill) {
        const std::string seed = std::to_string(random());
        StartedProgram game({"--headless", "--data-dir", data.string(), "--seed", seed, "--autoplay", "100000"});
        std::this_thread::sleep_for(std::chrono::milliseconds(life_ms(random)));
        game.kill();
        const int ended = game.wait();
        ASSERT_EQ(ended, signal_kill_exit) << "kill " << kill << ": the game ended by itself before the kill (-1: it "
                                           << "could not be started)\n" << game.err();

        const auto league = read_saved_league(save);
        ASSERT_EQ(test_support::joined(league.problems), "") << "kill " << kill << " (seed " << seed << ")";
        ASSERT_TRUE(before.kept_by(league.progress))
            << "kill " << kill << ": booked rounds lost: season " << before.season << " round " << before.rounds_played
            << " became season " << league.progress.season << " round " << league.progress.rounds_played;
        ASSERT_EQ(files_moved_aside(data), 0) << "kill " << kill << ": the save was found damaged";
        seasons_begun += league.progress.season > before.season ? 1 : 0;
        before = league.progress;
        ++survived;
    }

    // Two rounds: a start on a season whose last round is booked plays one match before the trophy.
    const auto last = test_support::run_parador({"--headless", "--data-dir", data.string(), "--autoplay", "2"});
    ASSERT_EQ(last.exit_code, 0) << last.err;
    const auto after = read_saved_league(save);
    EXPECT_EQ(test_support::joined(after.problems), "");
    EXPECT_TRUE(before.kept_by(after.progress) && after.progress.rounds_played != before.rounds_played)
        << "the start after the last kill booked no round";
    std::cout << fmt::format("crash safety: {} kills survived, {} files moved aside, no booked round lost; "
                             "season {} round {} reached ({} seasons begun)\n",
                             survived, files_moved_aside(data), after.progress.season, after.progress.rounds_played,
                             seasons_begun);
}
