#pragma once

#include <optional>

namespace platform::render {

/// What the game knows of the window's full screen, as an engine service: the renderer keeps
/// `full_screen` true to the window at the start of every frame and carries out `requested`
/// (a settings switch's press) there. Without a window (offscreen, or no renderer) nothing
/// carries it out and `can_switch` stays false.
struct WindowMode {
    bool full_screen = false;
    bool can_switch = false;
    std::optional<bool> requested;
};

}  // namespace platform::render
