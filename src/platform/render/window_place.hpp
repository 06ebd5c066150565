#pragma once

#include <span>

#include "platform/engine/canvas.hpp"
#include "platform/render/full_screen.hpp"

namespace platform::render {

/// The room a window's title bar and borders take beside its drawn area, in pixels.
inline constexpr int window_decoration = 48;

/// A first window's size on a display of that usable size: the canvas of `orientation` at its
/// own size when it fits with its decoration, else shrunk to fit, the canvas's shape kept
/// (1280×720 on a 1366×768 display lying, 405×720 standing).
engine::Vec2 first_window_size(engine::Vec2 usable, engine::Orientation orientation);

/// Where a window wanted at `wanted` is opened, given each display's usable area (the primary
/// display first): on the display that shows the most of it, moved and if need be shrunk so all
/// of it is on that display; when it is on no display at all (a display since removed), centred on
/// the primary one. With no display known the wanted place stands.
WindowPlace onto_displays(const WindowPlace& wanted, std::span<const WindowPlace> displays);

}  // namespace platform::render
