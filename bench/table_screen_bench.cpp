// The real league table ("Tabela") drawn on SDL's offscreen driver, next to a bare SDL program
// of ours drawing the same picture, in the same run:
//   BM_TableScreenFrame/long_names:0   counter "ratio": one engine frame of the table over one
//                         bare frame (aim: <= 1.2x); "max_diff": the largest channel difference
//                         between the two pictures (a few levels at most, else the bare one is
//                         another)
//   BM_TableScreenFrame/long_names:1   the same with every team's custom name 10,000 characters
//                         long: the screen cuts them to their cells once, so the ratio stays
//                         that of the plain table
//
// The table is the game's own screen, entered as the game enters it in a career two rounds
// old (so every row has its form marks and movement), its round summary tapped away. The bare
// program reads the screen's layout once and then draws, each frame, a clear and one copy or
// fill per element from textures made once in the window's pixel format.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bare_sdl.hpp"
#include "career/career_start.hpp"
#include "in_turn.hpp"
#include "league/recap.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/render/renderer.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/interface.hpp"
#include "screen_picture.hpp"
#include "screens/screens.hpp"
#include "state/keys.hpp"
#include "state/team_names.hpp"

namespace {

constexpr double frame_seconds = 1.0 / 60.0;
constexpr int player_team = 5;
constexpr std::size_t long_name_length = 10000;

/// The team's name, or for long names that name over and over to the length.
std::string team_name(int team, bool long_names) {
    const std::string name(state::default_team_names[static_cast<std::size_t>(team)]);
    std::string named = name;
    while (long_names && named.size() < long_name_length) named += " " + name;
    return named;
}

/// The game's engine with every screen registered and a career of its own in memory.
class TableScreen {
public:
    TableScreen(platform::render::Renderer& renderer, bool long_names)
        : store_(std::make_unique<platform::store::MemoryBackend>()), engine_(store_, 1) {
        engine_.add_system(input_);
        engine_.add_system(interface_);
        engine_.add_system(renderer);
        screens::register_all(engine_);
        if (long_names) {
            for (int team = 0; team < state::team_count; ++team) {
                store_.set_string(state::keys::composed(state::keys::equipa, team), team_name(team, true));
            }
        }
        career::start_career(store_, player_team, team_name(player_team, long_names));
        enter();             // round 1 on show
        after_match(4, 2);   // round 1 booked
        after_match(1, 3);   // round 2 booked: form and movement on every row
        engine_.find("Resumo_Ronda")->get<league::RoundRecap>()->close();
        engine_.frame(frame_seconds);
    }

    platform::engine::Engine& engine() { return engine_; }

private:
    void enter() {
        engine_.load_screen("Tabela");
        engine_.apply_pending_loads();
        engine_.frame(frame_seconds);
    }
    void after_match(int saves, int conceded) {
        store_.set_int(state::keys::defesas_team, saves);
        store_.set_int(state::keys::golos_sofridos_team, conceded);
        enter();
    }

    platform::store::Store store_;
    platform::input::InputSystem input_;
    platform::ui::Interface interface_;
    platform::engine::Engine engine_;
};

void BM_TableScreenFrame(benchmark::State& state) {
    platform::log::Log quiet({.to_stderr = false});
    bench::BothDrawers both = bench::open_both_drawers();
    if (!both.problem.empty()) return state.SkipWithError(both.problem.c_str());
    platform::render::Renderer* const renderer = both.ours.get();
    bench::BareSdl* const bare = both.bare.get();
    TableScreen table(*renderer, state.range(0) != 0);
    auto& engine = table.engine();
    platform::render::RgbImage ours;
    bench::read_back_next_frame(engine, ours);
    engine.frame(frame_seconds);
    bench::Picture picture;
    try {
        picture = bench::copy_picture(engine, *renderer, *bare);
    } catch (const std::exception& e) {
        return state.SkipWithError(e.what());
    }
    state.counters["max_diff"] = bench::max_channel_difference(ours, bare->read_back(picture));
    state.counters["elements"] = static_cast<double>(picture.canvas.size());

    bench::time_in_turn(state, 10, [&] { engine.frame(frame_seconds); }, [&] { bare->draw(picture); });
}
BENCHMARK(BM_TableScreenFrame)->ArgName("long_names")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
