#pragma once

#include "platform/engine/math.hpp"

namespace platform::engine {

/// Which way up the canvas stands: portrait for a tall window and headless runs, landscape for
/// a window wider than tall (or `--landscape` headless).
enum class Orientation { portrait, landscape };

/// The canvases a screen lays itself out on. One that lays out portrait only shows portrait,
/// letterboxed, in a wide window too.
enum class Layouts { portrait, portrait_and_landscape };

/// The canvas the interface is laid out on, in canvas pixels: 720×1280 standing, 1280×720 lying.
constexpr Vec2 canvas_size(Orientation orientation) {
    return orientation == Orientation::landscape ? Vec2{1280.0f, 720.0f} : Vec2{720.0f, 1280.0f};
}

/// A window wider than tall lies in landscape; a square one stands.
constexpr Orientation orientation_of(Vec2 window) { return window.x > window.y ? Orientation::landscape : Orientation::portrait; }

}  // namespace platform::engine
