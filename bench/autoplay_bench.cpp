// A whole headless season (`parador --headless --autoplay 13`, the connection check skipped, a
// fresh data folder each time) against bare_start, the bare SDL + SDL_ttf program of the start-up
// benchmark. Counters, medians over the iterations:
//   peak_ratio    the season's peak resident memory over the bare program's
//   game_mib, bare_mib
//   speed         the season's game time (its frames at the fixed 1/60 s step) over its wall time
//   wall_s
// Peak memory comes from GNU time (`/usr/bin/time`), which starts each program from its own small
// process: a child spawned by this benchmark would count the benchmark's own memory in its peak.
// Run it pinned to one core (taskset -c N).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "game_font.hpp"

#include "platform/store/sqlite_backend.hpp"
#include "platform/store/store.hpp"
#include "state/keys.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Finished {
    double seconds;
    double peak_mib;
};

/// The number after `label` on a line of the file.
double number_after(const fs::path& file, const std::string& label) {
    std::ifstream in(file);
    const std::regex line_with(label + " ([0-9]+)");
    std::smatch found;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, found, line_with)) return std::stod(found[1]);
    }
    throw std::runtime_error("no \"" + label + "\" in " + file.string());
}

/// Runs the program to its end, through GNU time, with its output in `out` (stdout and
/// stderr): its wall time and peak resident memory. A program that fails stops the benchmark.
Finished run_to_end(std::vector<std::string> program, const fs::path& out) {
    std::vector<std::string> args{"/usr/bin/time", "-f", "peak_kib %M"};
    args.insert(args.end(), program.begin(), program.end());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + args[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(program[0] + " failed (see " + out.string() + ")");
    return {seconds, number_after(out, "peak_kib") / 1024.0};
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void BM_AutoplaySeasonOverBareStart(benchmark::State& state) {
    const fs::path scratch = fs::temp_directory_path() / ("parador_autoplay_bench_" + std::to_string(::getpid()));
    const std::string font = game_font_file();
    std::vector<double> ratios, games, bares, speeds, walls;
    try {
        for (auto _ : state) {
            fs::remove_all(scratch);
            const fs::path data = scratch / "data";
            fs::create_directories(data);
            {
                platform::store::Store save(std::make_unique<platform::store::SqliteBackend>(data / platform::store::SqliteBackend::file_name));
                save.set_int(state::keys::ads, 1);  // no connection check: nothing outside is waited for
                save.save();
            }
            const Finished bare = run_to_end({BARE_START_PROGRAM, font}, scratch / "bare.out");
            const Finished season = run_to_end(
                {PARADOR_PROGRAM, "--headless", "--seed", "7", "--data-dir", data.string(), "--autoplay", "13"}, scratch / "game.out");
            const double game_seconds = number_after(scratch / "game.out", "closes after") / 60.0;
            ratios.push_back(season.peak_mib / bare.peak_mib);
            games.push_back(season.peak_mib);
            bares.push_back(bare.peak_mib);
            speeds.push_back(game_seconds / season.seconds);
            walls.push_back(season.seconds);
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    fs::remove_all(scratch);
    if (ratios.empty()) return;
    state.counters["peak_ratio"] = median(ratios);
    state.counters["game_mib"] = median(games);
    state.counters["bare_mib"] = median(bares);
    state.counters["speed"] = median(speeds);
    state.counters["wall_s"] = median(walls);
}
BENCHMARK(BM_AutoplaySeasonOverBareStart)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
