// A monkey plays the game: random clicks anywhere on the canvas, pointer moves, keys and pauses,
// in seeded scripts run by the built program on one data folder, so it reaches whatever screens
// the game has without knowing them. Every run must end cleanly (or by a way out of the game it
// found), and at the end the league in the save is consistent and the log holds no error line.
// PARADOR_MONKEY_ACTIONS, PARADOR_MONKEY_SECONDS (a bound on the time, 0 for none),
// PARADOR_MONKEY_SEED and PARADOR_MONKEY_PAUSE (the longest pause, in frames) set the length,
// the seed and the pace (tools/monkey.sh makes a long run of it). Each frame is drawn, at some
// 30 ms in software, so the short run's pauses are short.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include <fmt/format.h>

#include "support/run_program.hpp"
#include "support/saved_league.hpp"

using test_support::read_saved_league;
using test_support::run_parador;
using test_support::env_number;
using test_support::TempDir;

namespace {

namespace fs = std::filesystem;

// F11 is left out: full screen means nothing headless. Text keys reach the text inputs.
constexpr std::array keys = {"Escape", "Return", "Space", "Backspace", "Tab", "Up", "Down", "Left", "Right", "A", "1"};
constexpr int canvas_width = 720;
constexpr int canvas_height = 1280;
constexpr int actions_per_run = 100;

/// One run's script: `count` random lines, clicks most often, with pauses of up to `pause` frames.
std::string random_script(std::mt19937& random, int count, int pause) {
    std::uniform_int_distribution<int> kind(0, 99);
    std::uniform_real_distribution<float> x(0.0f, canvas_width);
    std::uniform_real_distribution<float> y(0.0f, canvas_height);
    std::uniform_int_distribution<std::size_t> key(0, keys.size() - 1);
    std::uniform_int_distribution<int> frames(1, pause);
    std::string script;
    for (int i = 0; i < count; ++i) {
        const int k = kind(random);
        if (k < 45) {
            script += fmt::format("click {:.0f} {:.0f}\n", x(random), y(random));
        } else if (k < 65) {
            script += fmt::format("pointer {:.0f} {:.0f}\n", x(random), y(random));
        } else if (k < 75) {
            script += fmt::format("key {}\n", keys[key(random)]);
        } else {
            script += fmt::format("frames {}\n", frames(random));
        }
    }
    return script;
}


}  // namespace

TEST(Monkey, RandomClicksMovesAndKeysLeaveASoundLeagueAndNoErrorInTheLog) {
    const unsigned long actions = env_number("PARADOR_MONKEY_ACTIONS", 200);
    const auto time_limit = std::chrono::seconds(env_number("PARADOR_MONKEY_SECONDS", 0));
    const auto started = std::chrono::steady_clock::now();
    const auto out_of_time = [&] {
        return time_limit.count() > 0 && std::chrono::steady_clock::now() - started >= time_limit;
    };
    const int pause = static_cast<int>(std::max(1ul, env_number("PARADOR_MONKEY_PAUSE", 20)));
    std::mt19937 random(static_cast<std::mt19937::result_type>(env_number("PARADOR_MONKEY_SEED", 20261223)));
    TempDir dir;
    const fs::path data = dir.path() / "data";
    test_support::skip_connection_check(data);

    int runs = 0;
    int ways_out = 0;
    unsigned long done = 0;
    for (; done < actions && !out_of_time(); done += actions_per_run) {
        const std::string script = random_script(random, actions_per_run, pause);
        const auto file = dir.write("monkey.txt", script);
        const std::string seed = std::to_string(random());
        const auto run = run_parador({"--headless", "--data-dir", data.string(), "--seed", seed, "--script", file.string()});
        ++runs;
        // The game may close on its own (a quit button the monkey found); a script line fails only so.
        const bool closed = run.exit_code == 1 && run.err.find(": the game closed") != std::string::npos;
        ways_out += closed ? 1 : 0;
        ASSERT_TRUE(run.exit_code == 0 || closed)
            << "run " << runs << " (seed " << seed << ") exited " << run.exit_code << ":\n" << run.err << "\nscript:\n" << script;
    }

    const auto league = read_saved_league(data / "saved_state.db");
    EXPECT_EQ(test_support::joined(league.problems), "");
    EXPECT_EQ(test_support::joined(test_support::error_lines(data / "parador.log")), "");
    std::cout << fmt::format("monkey: {} actions in {} runs ({} closed the game), season {} round {} reached\n", done,
                             runs, ways_out, league.progress.season, league.progress.rounds_played);
}
