// Painting every picture of the match, next to a baseline measured in the same run:
//   BM_PaintAllMatchArt vs BM_SinePerPixel_Baseline (one std::sin and one RGBA word for each
//   pixel the pictures hold).

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "art/match_art.hpp"

namespace {

// These 18 names (five single pictures, then 3 + 3 + 7 numbered ones) must all be registered by
// register_match_art, because both benchmarks dereference the result of find without a check.
const std::vector<std::string> names = [] {
    std::vector<std::string> out{"goal", "post", "keeper_body", "coin", "coin_glint"};
    for (int i = 0; i < 3; ++i) out.push_back("pitch_" + std::to_string(i));
    for (int i = 0; i < 3; ++i) out.push_back("ball_" + std::to_string(i));
    for (int i = 0; i < 7; ++i) out.push_back("glove_" + std::to_string(i));
    return out;
}();

platform::render::Art registered() {
    platform::render::Art art;
    art::register_match_art(art);
    return art;
}

void BM_PaintAllMatchArt(benchmark::State& state) {
    const platform::render::Art art = registered();
    for (auto _ : state) {
        for (const std::string& name : names) benchmark::DoNotOptimize((*art.find(name))());
    }
}
BENCHMARK(BM_PaintAllMatchArt)->Unit(benchmark::kMillisecond);

void BM_SinePerPixel_Baseline(benchmark::State& state) {
    const platform::render::Art art = registered();
    std::size_t count = 0;
    // Paints each picture once before the timed loop, only to count its pixels, so the baseline's
    // time holds none of the painting.
    for (const std::string& name : names) count += (*art.find(name))().rgba.size();
    for (auto _ : state) {
        // Allocated anew in each iteration, so the baseline's time includes getting and zeroing
        // its memory.
        std::vector<std::uint32_t> pixels(count);
        for (std::size_t i = 0; i < count; ++i) {
            // The sine lies in -1..1, so the value lies in 0..4e9, which stays below 2^32 and fits
            // the unsigned word.
            pixels[i] = static_cast<std::uint32_t>(2e9 * (1.0 + std::sin(0.0577 * static_cast<double>(i))));
        }
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_SinePerPixel_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
