#pragma once

#include <span>
#include <vector>

#include "platform/ui/layout_rect.hpp"

// The words screens are laid out in: rows and columns of tracks, grids of equal cells, padding,
// gaps and alignment. Each computes rectangles from the area it is given, so a screen names how
// its parts share the space and the numbers follow.
namespace platform::ui::layout {

/// One track of a row or column: a fixed size in pixels, or a share of what the fixed tracks
/// and the gaps leave (`fill`). `space` is kept clear before it, on top of the gap, where one
/// part stands further from the one before than the rest do.
struct Track {
    float pixels = 0.0f;
    float share = 0.0f;
    float space = 0.0f;

    constexpr Track spaced(float before) const { return {pixels, share, before}; }
};
constexpr Track px(float pixels) { return {pixels, 0.0f}; }
constexpr Track fill(float share = 1.0f) { return {0.0f, share}; }

/// `count` copies of one track.
std::vector<Track> repeat(int count, Track track);

/// Space kept clear inside an area's edges.
struct Padding {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};
constexpr Padding all(float p) { return {p, p, p, p}; }
constexpr Padding sides(float horizontal, float vertical) { return {horizontal, vertical, horizontal, vertical}; }

enum class Align { start, center, end };

/// The area inside its padding.
Rect pad(const Rect& area, Padding padding);

/// The same size at the origin: how a child placed in `area` sees its parent.
constexpr Rect inside(const Rect& area) { return {0.0f, 0.0f, area.width, area.height}; }

/// `rect` as seen from inside `origin`: for a child laid out among its parent's siblings.
constexpr Rect relative_to(const Rect& origin, const Rect& rect) { return {rect.x - origin.x, rect.y - origin.y, rect.width, rect.height}; }

/// A rectangle of the given size placed in `area` along each axis.
Rect align(const Rect& area, float width, float height, Align horizontal = Align::center, Align vertical = Align::center);

/// Tracks stacked top to bottom with `gap` between them, each as wide as the area. When the
/// tracks take less than the area (no fill track), `justify` places the group.
std::vector<Rect> column(const Rect& area, std::span<const Track> tracks, float gap = 0.0f, Align justify = Align::start);

/// Tracks side by side, left to right, each as tall as the area.
std::vector<Rect> row(const Rect& area, std::span<const Track> tracks, float gap = 0.0f, Align justify = Align::start);

/// `columns` × `rows` equal cells filling the area, in reading order (left to right, then down).
std::vector<Rect> grid(const Rect& area, int columns, int rows, float column_gap = 0.0f, float row_gap = 0.0f);

}  // namespace platform::ui::layout
