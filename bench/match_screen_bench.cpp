// The real match ("field") drawn on SDL's offscreen driver, next to a bare SDL program of ours
// drawing the same pictures, in the same run:
//   BM_MatchScreenFrame   counter "ratio": one engine frame of the busy match over one bare
//                         frame (aim: <= 1.2x); "max_diff": the largest channel difference
//                         between the two programs' pictures of the same frames; "undrawn_ms":
//                         the same match's frame without a renderer (the part of ours that is
//                         play, not drawing)
//
// Ours is the game's screen kept busy (bench/busy_field.hpp), each frame updated, stepped and
// drawn by the real renderer. The bare program owns a recording of the match: a second of its
// frames copied once into plain lists (each sprite's corners and each particle at that frame,
// the HUD's panels, fills and texts), which it then replays in a loop: a clear, one call per
// sprite, particle batch and HUD element from textures made once in the window's pixel format,
// and a present.

#include <algorithm>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bare_sdl.hpp"
#include "busy_field.hpp"
#include "in_turn.hpp"
#include "platform/log/log.hpp"
#include "platform/render/renderer.hpp"
#include "screen_picture.hpp"
#include "screens/field_screen.hpp"

namespace {

constexpr int warm_up_frames = 100;  ///< until balls and coins fill the pitch
constexpr int recorded_frames = 50;

void BM_MatchScreenFrame(benchmark::State& state) {
    platform::log::Log quiet({.to_stderr = false});
    bench::BothDrawers both = bench::open_both_drawers();
    if (!both.problem.empty()) return state.SkipWithError(both.problem.c_str());
    platform::render::Renderer* const renderer = both.ours.get();
    bench::BareSdl* const bare = both.bare.get();
    bench::Field field(screens::build_field, renderer);
    for (int i = 0; i < warm_up_frames; ++i) field.frame();

    // Each recorded frame drawn by both programs and compared.
    std::vector<bench::Picture> recording;
    int max_diff = 0;
    std::size_t shapes = 0;
    try {
        for (int i = 0; i < recorded_frames; ++i) {
            platform::render::RgbImage ours;
            bench::read_back_next_frame(field.engine(), ours);
            field.frame();
            recording.push_back(bench::copy_picture(field.engine(), *renderer, *bare));
            max_diff = std::max(max_diff, bench::max_channel_difference(ours, bare->read_back(recording.back())));
            shapes += recording.back().world.size();
        }
    } catch (const std::exception& e) {
        return state.SkipWithError(e.what());
    }
    state.counters["max_diff"] = max_diff;
    state.counters["world_shapes"] = static_cast<double>(shapes) / recorded_frames;

    // The same match undrawn, for the part of our frame that is not drawing.
    bench::Field undrawn;
    for (int i = 0; i < warm_up_frames + recorded_frames; ++i) undrawn.frame();
    std::size_t next = 0;
    bench::time_in_turn(state, 25, [&] { field.frame(); }, [&] { bare->draw(recording[next++ % recording.size()]); },
                        {"undrawn_ms", [&] { undrawn.frame(); }});
    state.counters["shots"] = static_cast<double>(field.shots());
}
BENCHMARK(BM_MatchScreenFrame)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
