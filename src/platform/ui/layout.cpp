/*
 * Divides one axis among tracks and turns the result into rectangles. column and row both hand
 * their axis to run and copy the other axis from the area; grid is a column of equal lines, each
 * cut by row. Everything is computed from the arguments, with no state kept between calls.
 */
#include "platform/ui/layout.hpp"

#include <algorithm>

namespace platform::ui::layout {
namespace {

float offset(Align align, float free) {
    switch (align) {
        case Align::start: return 0.0f;
        case Align::center: return free / 2.0f;
        case Align::end: return free;
    }
    return 0.0f;
}

// Where each track starts along an axis of `length` (from its start) and how long it is.
struct Run {
    std::vector<float> starts;
    std::vector<float> lengths;
};

// Fill tracks split what is left by share. With length 100, gap 10 and tracks px(20), fill(1),
// fill(3), fixed is 40 and left is 60, so the lengths are 20, 15, 45 and the starts 0, 30, 55.
Run run(float length, std::span<const Track> tracks, float gap, Align justify) {
    // The empty case is separate because size() - 1 is unsigned and would wrap.
    float fixed = tracks.empty() ? 0.0f : gap * static_cast<float>(tracks.size() - 1);
    float shares = 0.0f;
    for (const Track& track : tracks) {
        fixed += track.pixels + track.space;
        shares += track.share;
    }
    // Tracks that need more than the length are not shrunk: left becomes 0, fill tracks get no
    // length and the rest run past the end.
    const float left = std::max(0.0f, length - fixed);
    Run out;
    out.starts.reserve(tracks.size());
    out.lengths.reserve(tracks.size());
    // Any share uses up the free space, so justify counts only without one.
    float at = shares > 0.0f ? 0.0f : offset(justify, left);
    for (const Track& track : tracks) {
        const float size = track.pixels + (shares > 0.0f ? left * track.share / shares : 0.0f);
        at += track.space;
        out.starts.push_back(at);
        out.lengths.push_back(size);
        at += size + gap;
    }
    return out;
}

}  // namespace

std::vector<Track> repeat(int count, Track track) { return std::vector<Track>(static_cast<std::size_t>(std::max(0, count)), track); }

Rect pad(const Rect& area, Padding padding) {
    return {area.x + padding.left, area.y + padding.top, std::max(0.0f, area.width - padding.left - padding.right),
            std::max(0.0f, area.height - padding.top - padding.bottom)};
}

Rect align(const Rect& area, float width, float height, Align horizontal, Align vertical) {
    // The size is not clamped: a width of 120 centred in 100 starts 10 before the area.
    return {area.x + offset(horizontal, area.width - width), area.y + offset(vertical, area.height - height), width, height};
}

std::vector<Rect> column(const Rect& area, std::span<const Track> tracks, float gap, Align justify) {
    const Run placed = run(area.height, tracks, gap, justify);
    std::vector<Rect> out;
    out.reserve(tracks.size());
    for (std::size_t i = 0; i < tracks.size(); ++i) out.push_back({area.x, area.y + placed.starts[i], area.width, placed.lengths[i]});
    return out;
}

std::vector<Rect> row(const Rect& area, std::span<const Track> tracks, float gap, Align justify) {
    const Run placed = run(area.width, tracks, gap, justify);
    std::vector<Rect> out;
    out.reserve(tracks.size());
    for (std::size_t i = 0; i < tracks.size(); ++i) out.push_back({area.x + placed.starts[i], area.y, placed.lengths[i], area.height});
    return out;
}

std::vector<Rect> grid(const Rect& area, int columns, int rows, float column_gap, float row_gap) {
    const std::vector<Rect> lines = column(area, repeat(rows, fill()), row_gap);
    std::vector<Rect> out;
    out.reserve(static_cast<std::size_t>(std::max(0, columns * rows)));
    for (const Rect& line : lines) {
        for (const Rect& cell : row(line, repeat(columns, fill()), column_gap)) out.push_back(cell);
    }
    return out;
}

}  // namespace platform::ui::layout
