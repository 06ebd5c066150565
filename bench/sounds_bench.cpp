// Synthesizing every sound of the game, next to a baseline measured in the same run:
//   BM_SynthesizeAllSounds vs BM_SinePerSample_Baseline (one std::sin and one 16-bit sample
//   for each sample the game's sounds hold).
// The music until its first bar can play, against the whole loop:
//   BM_MusicUntilFirstBar vs BM_MusicWholeLoop_Baseline. Both report `peak_MB`, the most heap
//   the making held at once beyond what was held before it (counted by this binary's operator
//   new), the clip that plays included.

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <stop_token>
#include <vector>

#include <benchmark/benchmark.h>

#include "art/music.hpp"
#include "art/sounds.hpp"

// The heap a thread holds while it counts, and the most it held: malloc's own usable sizes, so
// that every delete knows what it gives back. Only a thread that counts (the music benchmarks')
// does more than malloc and free.
namespace {
thread_local bool counting = false;
thread_local long long heap_held = 0;
thread_local long long heap_peak = 0;

void* counted(void* p) {
    if (!p) throw std::bad_alloc();
    if (counting) {
        heap_held += static_cast<long long>(malloc_usable_size(p));
        heap_peak = std::max(heap_peak, heap_held);
    }
    return p;
}
void uncounted(void* p) {
    if (p && counting) heap_held -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
}  // namespace

void* operator new(std::size_t size) { return counted(std::malloc(size)); }
void* operator new[](std::size_t size) { return counted(std::malloc(size)); }
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
void operator delete(void* p, std::size_t) noexcept { uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { uncounted(p); }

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

/// Runs `make` once per iteration and reports the most heap it held at once, in MB.
template <typename Make>
void with_peak(benchmark::State& state, Make make) {
    long long most = 0;
    for (auto _ : state) {
        heap_held = heap_peak = 0;
        counting = true;
        make();
        counting = false;
        most = std::max(most, heap_peak);
    }
    state.counters["peak_MB"] = static_cast<double>(most) / 1e6;
}

void BM_MusicUntilFirstBar(benchmark::State& state) {
    with_peak(state, [] {
        std::stop_source stop;
        art::music_loop_in_pieces(stop.get_token(), [&](std::shared_ptr<const platform::audio::Clip> clip) {
            benchmark::DoNotOptimize(clip->samples.data());
            stop.request_stop();
        });
    });
}
BENCHMARK(BM_MusicUntilFirstBar)->Unit(benchmark::kMillisecond);

void BM_MusicWholeLoop_Baseline(benchmark::State& state) {
    with_peak(state, [] { benchmark::DoNotOptimize(art::music_loop({})); });
}
BENCHMARK(BM_MusicWholeLoop_Baseline)->Unit(benchmark::kMillisecond);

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
