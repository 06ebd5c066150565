#pragma once

#include <span>

#include "platform/render/full_screen.hpp"

namespace platform::render {

/// Where a window wanted at `wanted` is opened, given each display's usable area (the primary
/// display first): on the display that shows the most of it, moved and if need be shrunk so all
/// of it is on that display; when it is on no display at all (a display since removed), centred on
/// the primary one. With no display known the wanted place stands.
WindowPlace onto_displays(const WindowPlace& wanted, std::span<const WindowPlace> displays);

}  // namespace platform::render
