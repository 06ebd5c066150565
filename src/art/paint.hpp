#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/render/art.hpp"

/// The small painting kit the game's pictures are made with: colours, shapes given as signed
/// distances in pixels (negative inside), whose coverage of each pixel gives smooth edges, a
/// little noise, and a canvas that lays paint over paint. Everything is deterministic: the
/// same picture comes out, pixel for pixel, on every run.
namespace art::paint {

/// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

/// 0xRRGGBB as a colour.
constexpr Rgba hex(std::uint32_t rrggbb, float alpha = 1.0f) {
    return {static_cast<float>((rrggbb >> 16) & 0xFFu) / 255.0f, static_cast<float>((rrggbb >> 8) & 0xFFu) / 255.0f,
            static_cast<float>(rrggbb & 0xFFu) / 255.0f, alpha};
}
inline Rgba mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
/// The colour made brighter (k > 1) or darker (k < 1), alpha kept.
inline Rgba lit(Rgba c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
inline Rgba with_alpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }

inline float smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// --- points -----------------------------------------------------------------------------

struct P {
    float x = 0.0f;
    float y = 0.0f;
    friend P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
    friend P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
    friend P operator*(P a, float s) { return {a.x * s, a.y * s}; }
};
inline float dot(P a, P b) { return a.x * b.x + a.y * b.y; }
inline float length(P a) { return std::sqrt(dot(a, a)); }
/// The point turned by `degrees` about `centre` (clockwise on the picture, whose y points down).
P turned(P p, P centre, float degrees);

// --- shapes: signed distances in pixels ------------------------------------------------

inline float circle(P p, P centre, float radius) { return length(p - centre) - radius; }
/// An ellipse (a close estimate of the distance, exact on the axes).
float ellipse(P p, P centre, P radii);
/// A box of half-size `half` with corners rounded by `corner`.
float box(P p, P centre, P half, float corner = 0.0f);
/// A stroke from `a` to `b` with round ends, `radius` thick on each side.
float capsule(P p, P a, P b, float radius);
/// A polygon through the points in order (either winding).
float polygon(P p, std::span<const P> points);
/// The band `half_width` either side of a shape's edge.
inline float outline_of(float distance, float half_width) { return std::abs(distance) - half_width; }
/// Union that blends the two shapes over `k` pixels, for organic joins.
float smooth_union(float a, float b, float k);

/// How much of a pixel a shape covers, from its distance at the pixel's centre.
inline float coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// --- noise ------------------------------------------------------------------------------

// Noise is asked for at every pixel of large pictures, so it is defined here, to be inlined.

/// A repeatable pseudo-random number in 0..1 for a lattice point.
inline float hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^ static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<float>(h >> 8) / 16777216.0f;
}

/// Smooth value noise in 0..1 with features about `cell` pixels across.
inline float value_noise(P p, float cell, std::uint32_t seed) {
    const float fx = p.x / cell;
    const float fy = p.y / cell;
    const int x = static_cast<int>(fx) - (fx < 0.0f);  // floor, without a library call
    const int y = static_cast<int>(fy) - (fy < 0.0f);
    const float tx = smoothstep(0.0f, 1.0f, fx - static_cast<float>(x));
    const float ty = smoothstep(0.0f, 1.0f, fy - static_cast<float>(y));
    const float a = hash(x, y, seed), b = hash(x + 1, y, seed), c = hash(x, y + 1, seed), d = hash(x + 1, y + 1, seed);
    const float top = a + (b - a) * tx;
    const float bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

/// A smooth quantity over a picture (light, broad patches), worked out every `step` pixels
/// and blended in between: for fields that change slowly but cost much at every pixel.
class CoarseField {
public:
    template <typename Value>
    CoarseField(int width, int height, int step, Value&& value)
        : step_(static_cast<float>(step)), columns_(width / step + 2), rows_(height / step + 2) {
        samples_.reserve(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
        for (int j = 0; j < rows_; ++j) {
            for (int i = 0; i < columns_; ++i) samples_.push_back(value(P{static_cast<float>(i) * step_, static_cast<float>(j) * step_}));
        }
    }
    /// The value at a point of the picture (points outside take the nearest edge's value).
    float at(P p) const {
        const float fx = std::clamp(p.x * inverse_step_, 0.0f, last_column_);
        const float fy = std::clamp(p.y * inverse_step_, 0.0f, last_row_);
        const int i = static_cast<int>(fx);
        const int j = static_cast<int>(fy);
        const float tx = fx - static_cast<float>(i);
        const float ty = fy - static_cast<float>(j);
        const float* row = samples_.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(columns_) + i;
        const float top = row[0] + (row[1] - row[0]) * tx;
        const float bottom = row[columns_] + (row[columns_ + 1] - row[columns_]) * tx;
        return top + (bottom - top) * ty;
    }

private:
    float step_;
    int columns_;
    int rows_;
    float inverse_step_ = 1.0f / step_;
    float last_column_ = static_cast<float>(columns_ - 1) - 0.001f;
    float last_row_ = static_cast<float>(rows_ - 1) - 0.001f;
    std::vector<float> samples_;
};

// --- the canvas -------------------------------------------------------------------------

/// A rectangle of pixels [x0, x1) × [y0, y1).
struct Area {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};
/// The pixels within `margin` of the rectangle spanned by two points.
Area around(P a, P b, float margin);

/// A picture being painted, transparent to begin with. Paint is laid over what is there.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Area all() const { return {0, 0, width_, height_}; }

    /// Lays `colour(p)` over the pixels of `area` that the shape `distance(p)` covers, both
    /// taken at pixel centres.
    template <typename Distance, typename Colour>
    void fill(Area area, Distance&& distance, Colour&& colour) {
        fill_at_distance(area, distance, [&](P p, float) { return colour(p); });
    }
    /// Lays one colour over the shape.
    template <typename Distance>
    void fill(Area area, Distance&& distance, Rgba colour) {
        fill(area, std::forward<Distance>(distance), [colour](P) { return colour; });
    }

    /// Lays `colour(p)` over every pixel of `area`.
    template <typename Colour>
    void cover(Area area, Colour&& colour) {
        fill(area, [](P) { return -1.0f; }, std::forward<Colour>(colour));
    }

    /// Like fill, with an outline of `ink` drawn `ink_width` pixels inside the shape's edge.
    template <typename Distance, typename Colour>
    void fill_inked(Area area, Distance&& distance, Colour&& colour, Rgba ink, float ink_width) {
        fill_at_distance(area, distance, [&](P p, float d) {
            const Rgba c = colour(p);
            return mix(c, with_alpha(ink, c.a), smoothstep(-ink_width - 0.75f, -ink_width + 0.75f, d));
        });
    }

    template <typename Distance>
    void fill_inked(Area area, Distance&& distance, Rgba colour, Rgba ink, float ink_width) {
        fill_inked(area, std::forward<Distance>(distance), [colour](P) { return colour; }, ink, ink_width);
    }

    /// Lays a picture given point by point (its alpha is its shape), averaging n × n samples in
    /// each pixel: for detail finer than a pixel, such as a ball's seams.
    template <typename Picture>
    void supersample(Area area, int n, Picture&& picture) {
        clip(area);
        const float step = 1.0f / static_cast<float>(n);
        const float weight = step * step;
        for (int y = area.y0; y < area.y1; ++y) {
            for (int x = area.x0; x < area.x1; ++x) {
                Rgba sum{0.0f, 0.0f, 0.0f, 0.0f};
                for (int j = 0; j < n; ++j) {
                    for (int i = 0; i < n; ++i) {
                        const Rgba c = picture(P{static_cast<float>(x) + (static_cast<float>(i) + 0.5f) * step,
                                                 static_cast<float>(y) + (static_cast<float>(j) + 0.5f) * step});
                        sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                    }
                }
                if (sum.a > 0.0f) lay_premultiplied(x, y, {sum.r * weight, sum.g * weight, sum.b * weight, sum.a * weight});
            }
        }
    }

    /// The picture as 0xRRGGBBAA pixels, rows from the top.
    platform::render::PixelImage image() const;

private:
    /// Lays `colour(p, d)` where the shape covers, `d` being the shape's distance at `p`: each
    /// pixel's distance is taken once, however many times the colour needs it.
    template <typename Distance, typename Colour>
    void fill_at_distance(Area area, Distance& distance, Colour&& colour) {
        clip(area);
        for (int y = area.y0; y < area.y1; ++y) {
            for (int x = area.x0; x < area.x1; ++x) {
                const P p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                const float d = distance(p);
                const float cover = coverage(d);
                if (cover > 0.0f) lay(x, y, colour(p, d), cover);
            }
        }
    }

    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x; }
    void clip(Area& area) const;
    void lay(int x, int y, Rgba colour, float cover) {
        const float a = std::clamp(colour.a * cover, 0.0f, 1.0f);
        lay_premultiplied(x, y, {colour.r * a, colour.g * a, colour.b * a, a});
    }
    void lay_premultiplied(int x, int y, Rgba c) {
        Rgba& px = pixels_[index(x, y)];
        const float keep = 1.0f - c.a;
        px = {c.r + px.r * keep, c.g + px.g * keep, c.b + px.b * keep, c.a + px.a * keep};
    }

    int width_;
    int height_;
    std::vector<Rgba> pixels_;  ///< premultiplied
};

}  // namespace art::paint
