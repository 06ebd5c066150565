#pragma once

#include <memory>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "platform/engine/engine.hpp"
#include "platform/http/curl_client.hpp"
#include "platform/http/http.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/render/renderer.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/interface.hpp"

namespace bench_support {

/// The game's engine as the screen benchmarks run it: drawn on SDL's offscreen driver, with the
/// real HTTP client, a store in memory and a quiet log. `screen` is registered and loaded.
class OffscreenGame {
public:
    /// None, with the benchmark skipped, when SDL can draw nothing.
    static std::unique_ptr<OffscreenGame> open(benchmark::State& state, const char* screen,
                                               platform::engine::Engine::ScreenBuilder build,
                                               platform::http::Timeouts timeouts = {}) {
        try {
            return std::unique_ptr<OffscreenGame>(new OffscreenGame(screen, std::move(build), timeouts));
        } catch (const std::runtime_error& e) {
            state.SkipWithError(e.what());
            return nullptr;
        }
    }

    platform::http::Http& http() { return platform::http::Http::of(engine); }

    platform::log::Log log{{.to_stderr = false, .capture = false, .file = {}}};
    platform::store::Store store{std::make_unique<platform::store::MemoryBackend>()};
    platform::input::InputSystem input;
    platform::ui::Interface interface;
    platform::render::Renderer renderer{platform::render::DisplayMode::offscreen};
    platform::engine::Engine engine{store, 1};

private:
    OffscreenGame(const char* screen, platform::engine::Engine::ScreenBuilder build, platform::http::Timeouts timeouts) {
        http().use_client(std::make_unique<platform::http::CurlClient>(timeouts));
        engine.add_system(input);
        engine.add_system(interface);
        engine.add_system(renderer);
        engine.register_screen(screen, std::move(build));
        engine.load_screen(screen);
        engine.apply_pending_loads();
    }
};

}  // namespace bench_support
