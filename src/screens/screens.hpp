#pragma once

namespace platform::engine {
class Engine;
}

namespace screens {

/// Adds every screen of the game to the build, in build-index order.
void register_all(platform::engine::Engine& engine);

/// The screen the game opens on.
const char* first_screen(const platform::engine::Engine& engine);

}  // namespace screens
