// Process start to the first presented frame: the real game (`parador --exit-after-first-frame`,
// on a data folder prepared by one earlier run, as a returning player's) against bare_start, a
// bare SDL + SDL_ttf program of ours that opens a window, renders one line in the game's font and
// presents it. Each iteration starts both, one after the other; the time is from just before
// the process is spawned to the moment its "first frame presented" line arrives (its exit is
// not counted). Counters: the medians of both and "ratio", the game's median over the bare one's.
//   BM_StartToFirstPresent_Headless  offscreen video driver and software renderer (--headless)
//   BM_StartToFirstPresent_X         a window on an Xvfb display started for the run, drawn with
//                                    the renderer SDL picks for it (GL, on Mesa's software
//                                    rasterizer there), with no audio device (SDL_AUDIODRIVER
//                                    unset, no sound server)
// Run it pinned to one core (taskset -c N): the children share it, threads included.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "game_font.hpp"

#include "support/virtual_display.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;


/// This process's environment with some variables set and some taken out.
std::vector<std::string> environment(const std::vector<std::string>& set, const std::vector<std::string>& unset) {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        const auto named = [&](const std::string& s) { return s.substr(0, s.find('=')) == name; };
        if (std::ranges::none_of(set, named) && std::ranges::find(unset, name) == unset.end()) out.push_back(entry);
    }
    out.insert(out.end(), set.begin(), set.end());
    return out;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

/// Starts the program and waits for its first line on stdout: the seconds until that line came.
/// The program's exit is waited for afterwards, untimed; one that fails stops the benchmark.
double seconds_to_first_line(std::vector<std::string> args, std::vector<std::string> env) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    auto argv = pointers(args);
    auto envp = pointers(env);
    const auto started = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_ends[1]);
    if (spawned != 0) {
        ::close(pipe_ends[0]);
        throw std::runtime_error("cannot start " + args[0]);
    }
    std::string line;
    char c = 0;
    while (::read(pipe_ends[0], &c, 1) == 1 && c != '\n') line += c;
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    ::close(pipe_ends[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (line != "first frame presented" || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(args[0] + " did not present a frame (it said \"" + line + "\")");
    }
    return seconds;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A folder of the benchmark's own, removed at the end.
struct Scratch {
    fs::path path = fs::temp_directory_path() / ("parador_startup_bench_" + std::to_string(::getpid()));
    Scratch() { fs::create_directories(path); }
    ~Scratch() { fs::remove_all(path); }
};

/// A first, untimed run that fills the file cache. A display just started may still turn its
/// first clients away for a moment: a failing run is tried again a few times.
void warm_up(const std::vector<std::string>& program, const std::vector<std::string>& env) {
    for (int attempt = 1;; ++attempt) {
        try {
            seconds_to_first_line(program, env);
            return;
        } catch (const std::runtime_error&) {
            if (attempt == 20) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
}

/// Runs the pair in turns, the game's time as the iteration's, and reports both medians and the ratio.
void time_pair(benchmark::State& state, const std::vector<std::string>& game, const std::vector<std::string>& bare,
               const std::vector<std::string>& env) {
    std::vector<double> games;
    std::vector<double> bares;
    try {
        warm_up(bare, env);
        warm_up(game, env);  // also prepares the data folder
        for (auto _ : state) {
            bares.push_back(seconds_to_first_line(bare, env));
            games.push_back(seconds_to_first_line(game, env));
            state.SetIterationTime(games.back());
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    state.counters["game_ms"] = 1000.0 * median(games);
    state.counters["bare_ms"] = 1000.0 * median(bares);
    state.counters["ratio"] = median(games) / median(bares);
}

void BM_StartToFirstPresent_Headless(benchmark::State& state) {
    const Scratch scratch;
    const std::string font = game_font_file();
    time_pair(state, {PARADOR_PROGRAM, "--headless", "--data-dir", (scratch.path / "data").string(), "--exit-after-first-frame"},
              {BARE_START_PROGRAM, font}, environment({}, {}));
}
BENCHMARK(BM_StartToFirstPresent_Headless)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_StartToFirstPresent_X(benchmark::State& state) {
    const test_support::VirtualDisplay display;
    if (display.name().empty()) {
        state.SkipWithError("no Xvfb to open a window on (tools/packages.txt lists xvfb)");
        return;
    }
    const Scratch scratch;
    const std::string font = game_font_file();
    // No sound server to find, and SDL left to look for a device by itself.
    // SDL_VIDEODRIVER is x11: without the display SDL would fall back to offscreen unnoticed.
    const auto env = environment({"DISPLAY=" + display.name(), "SDL_VIDEODRIVER=x11",
                                  "XDG_CONFIG_HOME=" + (scratch.path / "config").string(), "XDG_RUNTIME_DIR=" + scratch.path.string()},
                                 {"SDL_AUDIODRIVER", "PULSE_SERVER", "PIPEWIRE_REMOTE", "WAYLAND_DISPLAY"});
    time_pair(state, {PARADOR_PROGRAM, "--windowed", "--data-dir", (scratch.path / "data").string(), "--exit-after-first-frame"},
              {BARE_START_PROGRAM, font, "--window"}, env);
}
BENCHMARK(BM_StartToFirstPresent_X)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
