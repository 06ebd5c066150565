#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>

#ifndef __EMSCRIPTEN__
#include "app/dev_server.hpp"
#endif
#include "app/options.hpp"
#include "app/run_folders.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/interface.hpp"

namespace platform::render {
class Renderer;
}
namespace platform::input {
class SdlEvents;
}

namespace app {

/// The save could not be opened or created at all: playing would keep nothing.
struct SaveUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The running program: the log, the saved-state store in the data folder, the engine with
/// every screen of the game, the input and interface systems, and the renderer: a window in
/// real time, or with --headless SDL's offscreen driver at a fixed frame step, drawing only the
/// frames whose pixels are asked for (screenshots, the first frame). A window opens where it was
/// last closed (the config folder's window.conf) unless the command line says; the player's
/// gamecontrollerdb.txt there adds gamepad mappings.
class Game {
public:
    /// Throws SaveUnavailable when the save cannot be opened (the log says why), and
    /// std::runtime_error when the window cannot be opened.
    Game(const Options& options, const RunFolders& folders);
    ~Game();

    platform::engine::Engine& engine() { return *engine_; }

    /// Runs one frame; false once the game is closing.
    bool step();
    /// Runs frames until the game closes.
    void run();
    /// Runs one frame and returns as soon as it is presented, without waiting for the next
    /// frame's time; false when nothing is drawn (no renderer).
    bool present_frame();

    /// Fixed frame step of a headless run, and the pace of a window without vsync.
    static constexpr double headless_frame_seconds = 1.0 / 60.0;

private:
    /// Runs one frame that began at `started` (performance counter).
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    void run_frame(Clock::time_point started);
    /// Logs the screen on show when it is a new one.
    void note_screen();

    LogMove log_move_;  ///< the old log's move to the state folder, made before the log opens
    platform::log::Log log_;
#ifndef __EMSCRIPTEN__
    std::unique_ptr<DevServer> dev_server_;  ///< stopped after the engine, whose requests end first
#endif
    platform::store::Store store_;
    std::unique_ptr<platform::engine::Engine> engine_;
    std::unique_ptr<platform::render::Renderer> renderer_;
    std::unique_ptr<platform::input::SdlEvents> events_;
    platform::input::InputSystem input_;
    platform::ui::Interface interface_;
    bool real_time_;
    Clock::time_point last_frame_;
#ifdef __EMSCRIPTEN__
    Clock::time_point last_turn_;  ///< when the browser last had a turn between headless frames
#endif
    std::uint64_t frames_ = 0;
    const platform::engine::Screen* shown_ = nullptr;
    std::filesystem::path window_memory_file_;  ///< empty: the window is not remembered (headless)
};

}  // namespace app
