#include "app/autoplay.hpp"

#include <chrono>
#include <functional>

#include <fmt/format.h>

#include "app/autoplay_keeper.hpp"
#include "app/build_settings.hpp"
#include "app/script_interaction.hpp"
#include "career/career_start.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/store.hpp"

namespace app {
namespace {

using platform::engine::Engine;

// Bounds on the waits, so that a screen that never gets there fails the run instead of
// hanging it: a screen change takes a few frames, a match well under ten minutes.
constexpr int frames_for_a_screen = 600;
constexpr int frames_for_a_match = 10 * 60 * 60;
constexpr auto check_limit = std::chrono::seconds(30);

bool on_screen(const Engine& engine, std::string_view name) { return engine.screen() && engine.screen()->name() == name; }

class Run {
public:
    explicit Run(ScriptContext& context) : context_(context), engine_(context.engine) {}

    // From the menu, as a player would: Continue the stored career, or else New game, keep
    // the team the list opens on, and Start.
    std::string enter_table() {
        if (std::string problem = settle_on("menu"); !problem.empty()) return problem;
        if (std::string problem = pass_connection_check(); !problem.empty()) return problem;
        if (career::has_career(engine_.store())) {
            if (std::string problem = tap("Botão_Jogar"); !problem.empty()) return problem;
        } else {
            if (std::string problem = tap("Botão_NovoJogo"); !problem.empty()) return problem;
            if (std::string problem = settle_on("NewGame"); !problem.empty()) return problem;
            if (std::string problem = tap("Começar"); !problem.empty()) return problem;
        }
        return settle_on("Tabela");
    }

    std::string play_round() {
        if (!engine_.find("Botão1")) {
            // The season is over: the trophy, then the new season, which enters the table again.
            if (std::string problem = tap("Botão2"); !problem.empty()) return problem;
            if (std::string problem = tap("Nova_Epoca"); !problem.empty()) return problem;
            if (std::string problem = settle_on("Tabela"); !problem.empty()) return problem;
        }
        // Through the locker room, whose Play starts the match through the loading screen.
        if (std::string problem = tap("Botão1"); !problem.empty()) return problem;
        if (std::string problem = settle_on("select"); !problem.empty()) return problem;
        if (std::string problem = tap("Play"); !problem.empty()) return problem;
        if (std::string problem = settle_on("field"); !problem.empty()) return problem;
        AutoplayKeeper keeper;
        const bool ended = frames_until(frames_for_a_match, [&] {
            keeper.steer(engine_);
            return engine_.find("botão_continuar") != nullptr;
        });
        if (!ended) return failure_ ? failure_ : std::string("the match did not end");
        if (std::string problem = tap("botão_continuar"); !problem.empty()) return problem;
        return settle_on("Tabela");
    }

private:
    std::string tap(std::string_view name) { return app::tap(context_, name); }

    // The menu lets the player in once its connection check has passed. The wait is bounded in
    // real time, which the request takes however fast the frames run.
    std::string pass_connection_check() {
        const auto deadline = std::chrono::steady_clock::now() + check_limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (engine_.find("Botão_Jogar") || engine_.find("Botão_NovoJogo")) return {};
            if (engine_.find("Botão_TentarNovamente")) {
                return fmt::format("the menu's connection check failed: nothing answers at {} (start the dev server, or run with --dev-server)",
                                   build_settings::connection_test_address);
            }
            if (!context_.step()) return "the game closed";
        }
        return "the menu's connection check did not end";
    }

    // Steps frames until `done` holds before a frame, at most `limit` frames.
    bool frames_until(int limit, const std::function<bool()>& done) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (!context_.step()) {
                failure_ = "the game closed";
                return false;
            }
        }
        return done();
    }

    // Waits for the screen, then runs its first frame so its behaviours have started.
    std::string settle_on(std::string_view name) {
        if (!frames_until(frames_for_a_screen, [&] { return on_screen(engine_, name); })) {
            return failure_ ? failure_ : fmt::format("the screen \"{}\" did not open", name);
        }
        return context_.step() ? std::string{} : std::string("the game closed");
    }

    ScriptContext& context_;
    Engine& engine_;
    const char* failure_ = nullptr;
};

}  // namespace

std::string autoplay(ScriptContext& context, int rounds, std::ostream& out) {
    Run run(context);
    if (std::string problem = run.enter_table(); !problem.empty()) return problem;
    for (int round = 1; round <= rounds; ++round) {
        if (std::string problem = run.play_round(); !problem.empty()) return fmt::format("round {}: {}", round, problem);
    }
    out << standings_text(context.engine);
    return {};
}

}  // namespace app
