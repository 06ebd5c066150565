/*
 * Builds the geometry of a partly filled, optionally rounded rectangle. rounded_outline makes a
 * convex polygon, and fill_fan cuts it down to the revealed part as a ring plus a centre. Straight
 * fills clip the polygon against one line, while radial fills collect the corners between two rays
 * cast from the rectangle's centre. Clipping and ray casting both rely on the outline being
 * convex.
 */
#include "platform/render/fill_shape.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::render {

using engine::Vec2;

namespace {

constexpr int corner_segments = 8;
constexpr float full_turn = 2.0f * std::numbers::pi_v<float>;

/// Keeps the part of a convex polygon where `inside` holds (one clipping plane given by the
/// signed distance `side`, inside where it is ≤ 0).
template <typename Side>
void clip(const std::vector<Vec2>& polygon, Side side, std::vector<Vec2>& out) {
    out.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        const float da = side(a);
        const float db = side(b);
        if (da <= 0.0f) out.push_back(a);
        // The edge crosses the line where the signed distance reaches zero: da = -1 and db = 3 put
        // the point a quarter of the way from a to b. The strict comparisons keep a vertex lying
        // exactly on the line from being added twice.
        if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f)) out.push_back(a + (b - a) * (da / (da - db)));
    }
}

/// Clockwise angle from straight up (canvas y points down), in [0, 2π).
float angle_from_top(Vec2 d) {
    // Swapping the arguments and negating y puts zero at the top: a point to the right, (1, 0),
    // gives atan2(1, 0), a quarter turn.
    const float a = std::atan2(d.x, -d.y);
    return a < 0.0f ? a + full_turn : a;
}

/// Where a ray from `centre` at `angle` leaves the convex polygon around it.
Vec2 boundary_at(const std::vector<Vec2>& polygon, Vec2 centre, float angle) {
    const Vec2 dir{std::sin(angle), -std::cos(angle)};
    float nearest = 0.0f;
    bool found = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i] - centre;
        const Vec2 e = polygon[(i + 1) % polygon.size()] - polygon[i];
        const float denom = dir.x * e.y - dir.y * e.x;
        // An edge parallel to the ray has no single crossing and would divide by almost zero.
        if (std::fabs(denom) < 1e-9f) continue;
        const float t = (a.x * e.y - a.y * e.x) / denom;  // along the ray
        const float u = (a.x * dir.y - a.y * dir.x) / denom;  // along the edge
        // The small tolerance on u lets a ray through a corner hit despite rounding, instead of
        // slipping between two edges.
        if (t >= 0.0f && u >= -1e-5f && u <= 1.0f + 1e-5f && (!found || t < nearest)) {
            nearest = t;
            found = true;
        }
    }
    return centre + dir * nearest;
}

}  // namespace

void rounded_outline(const ui::Rect& rect, float radius, std::vector<Vec2>& out) {
    out.clear();
    const float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2.0f);
    const float left = rect.x;
    const float right = rect.x + rect.width;
    const float top = rect.y;
    const float bottom = rect.y + rect.height;
    if (r <= 0.0f) {
        out = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        return;
    }
    // Corner centres clockwise from the top-left, each swept over a quarter turn.
    const Vec2 centres[4] = {{left + r, top + r}, {right - r, top + r}, {right - r, bottom - r}, {left + r, bottom - r}};
    for (int corner = 0; corner < 4; ++corner) {
        const float start = std::numbers::pi_v<float> + static_cast<float>(corner) * full_turn / 4.0f;
        // Both ends of the quarter turn are included, so each corner gives nine points and the
        // straight sides arise between neighbouring corners.
        for (int step = 0; step <= corner_segments; ++step) {
            const float a = start + (full_turn / 4.0f) * static_cast<float>(step) / corner_segments;
            out.push_back({centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)});
        }
    }
}

void fill_fan(const std::vector<Vec2>& outline, const ui::Rect& rect, float amount, ui::FillDirection direction, Fan& out) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    out.ring.clear();
    out.closed = true;
    out.centre = rect.center();
    if (amount <= 0.0f || outline.size() < 3) return;

    if (direction == ui::FillDirection::radial && amount < 1.0f) {
        // An amount of 0.25 ends at a quarter turn: on a square the ring is top middle, top-right
        // corner, right middle. It stays open, since closing it would add a triangle across the
        // unfilled part.
        const float end = amount * full_turn;
        out.closed = false;
        out.ring.push_back(boundary_at(outline, out.centre, 0.0f));
        std::vector<std::pair<float, Vec2>> corners;
        for (Vec2 p : outline) {
            const float a = angle_from_top(p - out.centre);
            // Corners exactly on either bounding ray are left out because boundary_at supplies
            // those points.
            if (a > 0.0f && a < end) corners.emplace_back(a, p);
        }
        std::sort(corners.begin(), corners.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        for (const auto& corner : corners) out.ring.push_back(corner.second);
        out.ring.push_back(boundary_at(outline, out.centre, end));
        return;
    }

    if (direction == ui::FillDirection::horizontal) {
        const float edge = rect.x + rect.width * amount;
        clip(outline, [edge](Vec2 p) { return p.x - edge; }, out.ring);
    } else if (direction == ui::FillDirection::vertical) {
        // Canvas y grows downwards, so filling from the bottom keeps the larger values: height 100
        // at y 0 with amount 0.3 keeps y from 70 on.
        const float edge = rect.y + rect.height * (1.0f - amount);
        clip(outline, [edge](Vec2 p) { return edge - p.y; }, out.ring);
    } else {
        out.ring = outline;
    }
    // A convex piece: its centroid lies inside.
    Vec2 sum{};
    for (Vec2 p : out.ring) sum = sum + p;
    if (!out.ring.empty()) out.centre = sum * (1.0f / static_cast<float>(out.ring.size()));
}

}  // namespace platform::render
