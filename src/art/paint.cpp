/*
 * Shapes are worked out as signed distances at a single point, and the canvas templates in the
 * header turn those into coverage and blend the colours. Painting calls clip an area before
 * touching pixels, then accumulate premultiplied floats in the canvas. Once painting is done,
 * image() converts that store to straight-alpha bytes and leaves the canvas unchanged.
 */
#include "art/paint.hpp"

#include <numbers>

namespace art::paint {

P turned(P p, P centre, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const P d = p - centre;
    return {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
}

float ellipse(P p, P centre, P radii) {
    const P d = p - centre;
    const P scaled{d.x / radii.x, d.y / radii.y};
    const float k = length(scaled);
    // At the centre the gradient below would be zero and the division undefined; the nearest edge
    // lies one smaller radius away.
    if (k <= 0.0f) return -std::min(radii.x, radii.y);
    // The distance of the unit circle, stretched back by the local scale of the ellipse.
    const P gradient{scaled.x / radii.x, scaled.y / radii.y};
    // With radii 4 and 2, a point 6 along x has k = 1.5 and gradient 0.375, giving 0.5 * 1.5 /
    // 0.375 = 2.
    return (k - 1.0f) * k / length(gradient);
}

float box(P p, P centre, P half, float corner) {
    // Measures from a box shrunk by the corner radius; subtracting that radius at the end grows it
    // back with round corners.
    const P d{std::abs(p.x - centre.x) - half.x + corner, std::abs(p.y - centre.y) - half.y + corner};
    const P outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
    return length(outside) + std::min(std::max(d.x, d.y), 0.0f) - corner;
}

float capsule(P p, P a, P b, float radius) {
    const P pa = p - a;
    const P ba = b - a;
    // A stroke whose ends coincide has no direction, so it becomes a circle round a.
    const float along = dot(ba, ba) > 0.0f ? std::clamp(dot(pa, ba) / dot(ba, ba), 0.0f, 1.0f) : 0.0f;
    return length(pa - ba * along) - radius;
}

float polygon(P p, std::span<const P> points) {
    float nearest = dot(p - points[0], p - points[0]);
    bool inside = false;
    // j trails i and starts at the last point, so the closing edge is included.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const P edge = points[j] - points[i];
        const P w = p - points[i];
        const P off = w - edge * std::clamp(dot(w, edge) / dot(edge, edge), 0.0f, 1.0f);
        nearest = std::min(nearest, dot(off, off));
        // Crossings of a ray towards +x decide the inside, whatever the winding.
        if ((points[i].y > p.y) != (points[j].y > p.y) &&
            p.x < points[i].x + (p.y - points[i].y) * (points[j].x - points[i].x) / (points[j].y - points[i].y)) {
            inside = !inside;
        }
    }
    // Distances stay squared through the loop, so one root is enough.
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

float smooth_union(float a, float b, float k) {
    // h is 1 where a is smaller by k or more, leaving a alone. With a = b = 0 and k = 4, h is 0.5
    // and the result -1, so the join bulges. k must not be zero.
    const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1.0f - h);
}

Area around(P a, P b, float margin) {
    return {static_cast<int>(std::floor(std::min(a.x, b.x) - margin)), static_cast<int>(std::floor(std::min(a.y, b.y) - margin)),
            static_cast<int>(std::ceil(std::max(a.x, b.x) + margin)), static_cast<int>(std::ceil(std::max(a.y, b.y) + margin))};
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Rgba{0, 0, 0, 0}) {}

// An area wholly outside ends with its end at or before its start, so the painting loops skip it.
void Canvas::clip(Area& area) const {
    area.x0 = std::max(area.x0, 0);
    area.y0 = std::max(area.y0, 0);
    area.x1 = std::min(area.x1, width_);
    area.y1 = std::min(area.y1, height_);
}

platform::render::PixelImage Canvas::image() const {
    platform::render::PixelImage out{width_, height_, std::vector<std::uint32_t>(pixels_.size())};
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Rgba& px = pixels_[i];
        const float a = std::min(px.a, 1.0f);
        if (a <= 0.0f) continue;  // transparent black
        // Undoes the premultiplying: red 0.25 at alpha 0.5 is scaled by 510 and rounds to 128.
        const float to_byte = a >= 1.0f ? 255.0f : 255.0f / a;
        const auto byte = [&](float v) { return static_cast<std::uint32_t>(std::min(std::max(v * to_byte, 0.0f), 255.0f) + 0.5f); };
        out.rgba[i] = byte(px.r) << 24 | byte(px.g) << 16 | byte(px.b) << 8 | static_cast<std::uint32_t>(a * 255.0f + 0.5f);
    }
    return out;
}

}  // namespace art::paint
