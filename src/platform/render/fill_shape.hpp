#pragma once

#include <vector>

#include "platform/engine/math.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rect.hpp"

namespace platform::render {

/// The visible part of an image as a fan of triangles around `centre`: each pair of
/// neighbouring `ring` points makes one with it (closed back to the first point when `closed`).
struct Fan {
    engine::Vec2 centre;
    std::vector<engine::Vec2> ring;
    bool closed = true;
};

/// The outline of a rectangle with rounded corners (radius kept within half the shorter
/// side), clockwise from the top-left corner.
void rounded_outline(const ui::Rect& rect, float radius, std::vector<engine::Vec2>& out);

/// The part of a convex outline that a fill amount reveals: horizontal from the left edge,
/// vertical from the bottom, radial clockwise from the top about the rectangle's centre.
void fill_fan(const std::vector<engine::Vec2>& outline, const ui::Rect& rect, float amount, ui::FillDirection direction, Fan& out);

}  // namespace platform::render
