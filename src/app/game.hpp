#pragma once

#include <filesystem>
#include <memory>

#include "app/options.hpp"
#include "platform/engine/engine.hpp"
#include "platform/log/log.hpp"
#include "platform/store/store.hpp"

namespace app {

/// The running program: the log, the saved-state store in the data folder, the engine with
/// every screen of the game, and the frame loop.
class Game {
public:
    Game(const Options& options, const std::filesystem::path& data_folder);
    ~Game();

    platform::engine::Engine& engine() { return *engine_; }

    /// Runs one frame; false once the game is closing.
    bool step();
    /// Runs frames until the game closes.
    void run();

    /// Fixed frame step of a headless run.
    static constexpr double headless_frame_seconds = 1.0 / 60.0;

private:
    platform::log::Log log_;
    platform::store::Store store_;
    std::unique_ptr<platform::engine::Engine> engine_;
};

}  // namespace app
