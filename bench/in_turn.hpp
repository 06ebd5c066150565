#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>

namespace bench {

/// Something timed beside the two compared, reported alone under its own counter name.
struct Aside {
    std::string counter;
    std::function<void()> run;
};

/// Runs `ours` and `bare` (and the aside, if any) in turn, `block` times each per benchmark
/// iteration, so that all see the machine alike however busy it is. Sets the counters "ratio"
/// (ours over bare), "ours_ms" and "bare_ms" (one call of each) and the aside's, in ms a call.
template <typename Ours, typename Bare>
void time_in_turn(benchmark::State& state, std::int64_t block, Ours&& ours, Bare&& bare, const Aside& aside = {}) {
    using Clock = std::chrono::steady_clock;
    Clock::duration ours_time{};
    Clock::duration bare_time{};
    Clock::duration aside_time{};
    std::int64_t calls = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (std::int64_t i = 0; i < block; ++i) ours();
        const auto middle = Clock::now();
        for (std::int64_t i = 0; i < block; ++i) bare();
        const auto end = Clock::now();
        if (aside.run) {
            for (std::int64_t i = 0; i < block; ++i) aside.run();
            aside_time += Clock::now() - end;
        }
        ours_time += middle - start;
        bare_time += end - middle;
        calls += block;
    }
    if (calls == 0) return;
    auto ms = [calls](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(calls); };
    state.counters["ratio"] = ms(ours_time) / ms(bare_time);
    state.counters["ours_ms"] = ms(ours_time);
    state.counters["bare_ms"] = ms(bare_time);
    if (aside.run) state.counters[aside.counter] = ms(aside_time);
}

}  // namespace bench
