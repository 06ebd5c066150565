#include "app/game.hpp"

#include <random>

#include "platform/store/sqlite_backend.hpp"
#include "screens/screens.hpp"

namespace app {

namespace {
std::uint32_t pick_seed(const Options& options) { return options.seed ? *options.seed : std::random_device{}(); }
}  // namespace

Game::Game(const Options& options, const std::filesystem::path& data_folder)
    : log_({.to_stderr = true, .file = data_folder / "parador.log"}),
      store_(std::make_unique<platform::store::SqliteBackend>(data_folder / platform::store::SqliteBackend::file_name)),
      engine_(std::make_unique<platform::engine::Engine>(store_, pick_seed(options))) {
    screens::register_all(*engine_);
    if (const char* first = screens::first_screen(*engine_)) {
        engine_->load_screen(first);
        engine_->apply_pending_loads();
    }
}

Game::~Game() {
    engine_.reset();  // screens end before the store's closing save
    store_.save();
}

bool Game::step() {
    engine_->frame(headless_frame_seconds);
    return !engine_->quit_requested();
}

void Game::run() {
    while (step()) {
    }
}

}  // namespace app
