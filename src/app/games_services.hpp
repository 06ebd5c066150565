#pragma once

#include <filesystem>

namespace platform::engine {
class Engine;
}

namespace app {

/// Hands the engine the desktop's games services, review, share sheet and reminders, with
/// their state in the services' file, the share's pictures in `cache_folder`, and a system
/// that shows the reminders falling due. A headless run, and the page (which has no
/// notifications), records the desktop notifications it would raise instead of raising them.
void use_desktop_games_services(platform::engine::Engine& engine, const std::filesystem::path& cache_folder, bool headless);

}  // namespace app
