// Synthesizing every sound of the game, next to a baseline measured in the same run:
//   BM_SynthesizeAllSounds vs BM_SinePerSample_Baseline (one std::sin and one 16-bit sample
//   for each sample the game's sounds hold).

#include <cmath>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "art/sounds.hpp"

namespace {

std::size_t samples_in_all_sounds() {
    std::size_t total = 0;
    for (const art::SoundRecipe& recipe : art::sound_recipes()) total += recipe.make({}).samples.size();
    return total;
}

void BM_SynthesizeAllSounds(benchmark::State& state) {
    for (auto _ : state) {
        for (const art::SoundRecipe& recipe : art::sound_recipes()) benchmark::DoNotOptimize(recipe.make({}));
    }
}
BENCHMARK(BM_SynthesizeAllSounds)->Unit(benchmark::kMillisecond);

void BM_SinePerSample_Baseline(benchmark::State& state) {
    const std::size_t count = samples_in_all_sounds();
    for (auto _ : state) {
        std::vector<std::int16_t> samples(count);
        for (std::size_t i = 0; i < count; ++i) {
            samples[i] = static_cast<std::int16_t>(20000.0 * std::sin(0.0577 * static_cast<double>(i)));
        }
        benchmark::DoNotOptimize(samples.data());
    }
}
BENCHMARK(BM_SinePerSample_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
