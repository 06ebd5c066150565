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

// The lengths of the tracks along an axis of `length`, and where the first one starts.
struct Run {
    std::vector<float> lengths;
    float start = 0.0f;
};

Run run(float length, std::span<const Track> tracks, float gap, Align justify) {
    float fixed = tracks.empty() ? 0.0f : gap * static_cast<float>(tracks.size() - 1);
    float shares = 0.0f;
    for (const Track& track : tracks) {
        fixed += track.pixels;
        shares += track.share;
    }
    const float left = std::max(0.0f, length - fixed);
    Run out;
    out.lengths.reserve(tracks.size());
    for (const Track& track : tracks) out.lengths.push_back(track.pixels + (shares > 0.0f ? left * track.share / shares : 0.0f));
    out.start = shares > 0.0f ? 0.0f : offset(justify, left);
    return out;
}

}  // namespace

std::vector<Track> repeat(int count, Track track) { return std::vector<Track>(static_cast<std::size_t>(std::max(0, count)), track); }

Rect pad(const Rect& area, Padding padding) {
    return {area.x + padding.left, area.y + padding.top, std::max(0.0f, area.width - padding.left - padding.right),
            std::max(0.0f, area.height - padding.top - padding.bottom)};
}

Rect align(const Rect& area, float width, float height, Align horizontal, Align vertical) {
    return {area.x + offset(horizontal, area.width - width), area.y + offset(vertical, area.height - height), width, height};
}

std::vector<Rect> column(const Rect& area, std::span<const Track> tracks, float gap, Align justify) {
    const Run placed = run(area.height, tracks, gap, justify);
    std::vector<Rect> out;
    out.reserve(tracks.size());
    float y = area.y + placed.start;
    for (float height : placed.lengths) {
        out.push_back({area.x, y, area.width, height});
        y += height + gap;
    }
    return out;
}

std::vector<Rect> row(const Rect& area, std::span<const Track> tracks, float gap, Align justify) {
    const Run placed = run(area.width, tracks, gap, justify);
    std::vector<Rect> out;
    out.reserve(tracks.size());
    float x = area.x + placed.start;
    for (float width : placed.lengths) {
        out.push_back({x, area.y, width, area.height});
        x += width + gap;
    }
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
