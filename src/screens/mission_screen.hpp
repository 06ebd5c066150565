#pragma once

namespace platform::engine {
class Screen;
}

namespace screens {

/// "mission", a developer's screen: the framework's mission template (`GameBehaviour`) with
/// its three achievements, run for real over ten seconds, with its pause and end panels and
/// its stars. Only a script's `load` reaches it; no menu leads here. What it adds to the
/// lifetime statistics (its demonstration points and coin reward, its level) is taken back
/// when the screen ends, so it never reaches a player's balance.
void build_mission(platform::engine::Screen& screen);

}  // namespace screens
