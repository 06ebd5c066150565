#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "art/match_pictures.hpp"
#include "art/paint.hpp"

namespace art::pictures {

using namespace art::paint;

namespace {

constexpr int width = pixels(9.0f);
constexpr int height = pixels(16.0f);
constexpr float centre_x = width / 2.0f;

// The markings, in pixels from the top left. The goal line runs under the crossbar of the goal
// centred at world y -6.6 (world y -5.94); the boxes are drawn narrower than a real pitch's so
// that they fit the view.
constexpr float goal_line = 1115.0f;
constexpr float line_half_width = 2.6f;
constexpr float six_yard_half = 288.0f;
constexpr float six_yard_top = 1000.0f;
constexpr float box_half = 338.0f;
constexpr float box_top = 624.0f;
constexpr P spot{centre_x, 824.0f};
constexpr float arc_radius = 240.0f;

enum class Light { day, late_afternoon, floodlit };

struct PitchLook {
    Rgba light_stripe;
    Rgba dark_stripe;
    float stripe;        ///< pixels across one mowing stripe
    bool checks;         ///< mown both ways, a chequered pitch
    Rgba worn;           ///< the bare earth in front of the goal
    Light light;
    std::uint32_t seed;
};

constexpr std::array<PitchLook, 3> looks{{
    {hex(0x5DAE45), hex(0x4A9838), 80.0f, false, hex(0x8F9A55), Light::day, 11u},
    {hex(0x7FA83E), hex(0x6C9434), 64.0f, true, hex(0xA08E58), Light::late_afternoon, 23u},
    {hex(0x46A052), hex(0x338641), 128.0f, false, hex(0x7A7548), Light::floodlit, 37u},
}};

/// How bright the light of the time of day is at a point.
float brightness(const PitchLook& look, P p) {
    const float u = p.x / width;
    const float v = p.y / height;
    const float vignette = 1.0f - 0.35f * smoothstep(0.3f, 0.75f, length(P{u - 0.5f, (v - 0.55f) * 0.8f}));
    switch (look.light) {
        case Light::day: return (1.06f - 0.1f * v + 0.04f * (1.0f - u)) * vignette;
        case Light::late_afternoon: return vignette;
        case Light::floodlit: {
            // Four floodlights beyond the corners, each throwing a pool of light.
            constexpr std::array<P, 4> lamps{{{-120.0f, -160.0f}, {840.0f, -160.0f}, {-160.0f, 1380.0f}, {880.0f, 1380.0f}}};
            float light = 0.36f;
            for (P lamp : lamps) {
                const float d = length(p - lamp) / 800.0f;
                light += 0.75f * std::exp(-d * d * 2.4f);
            }
            return light * (0.8f + 0.2f * vignette);
        }
    }
    return 1.0f;
}

/// How deep in the stand's shadow a point lies, 0..1 (only the low sun of the afternoon casts one).
float stand_shadow(const PitchLook& look, P p) {
    if (look.light != Light::late_afternoon) return 0.0f;
    return 1.0f - smoothstep(-40.0f, 40.0f, p.y - (330.0f + 0.45f * p.x));
}

/// The light over the pitch, worked out once for the grass and the lines.
class PitchLight {
public:
    explicit PitchLight(const PitchLook& look)
        : look_(look),
          brightness_(width, height, 8, [&](P p) { return brightness(look, p); }),
          turf_(width, height, 16, [&](P p) { return 1.0f + 0.18f * (value_noise(p, 150.0f, look.seed + 2) - 0.5f); }),
          shadow_(width, height, 8, [&](P p) { return stand_shadow(look, p); }) {}

    /// The colour as it looks in this light at that point.
    Rgba operator()(P p, Rgba c) const {
        switch (look_.light) {
            case Light::day: break;
            case Light::late_afternoon: {
                const Rgba warm{c.r * 1.12f, c.g, c.b * 0.82f, c.a};
                const Rgba cool{c.r * 0.62f, c.g * 0.7f, c.b * 0.85f, c.a};
                c = mix(warm, cool, shadow_.at(p));
                break;
            }
            case Light::floodlit: c = {c.r * 0.9f, c.g * 0.97f, c.b * 1.06f, c.a}; break;
        }
        return lit(c, brightness_.at(p));
    }
    /// The grass in this light: the turf's broad patches of lighter and darker growth as well.
    Rgba on_grass(P p, Rgba c) const { return lit((*this)(p, c), turf_.at(p)); }
    /// Lines are brighter than the grass: they take only part of the light's fall.
    Rgba on_chalk(P p, Rgba c) const {
        const Rgba in_light = (*this)(p, c);
        return mix(in_light, with_alpha(lit(in_light, 1.0f / std::max(brightness_.at(p), 0.3f)), c.a), 0.45f);
    }

private:
    const PitchLook& look_;
    CoarseField brightness_;
    CoarseField turf_;
    CoarseField shadow_;
};

/// 1 on a light stripe, 0 on a dark one, with a soft edge a few pixels wide, for each pixel
/// row (or column) of `count`.
std::vector<float> stripes(int count, float stripe, float shift) {
    std::vector<float> out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float along = static_cast<float>(i) + 0.5f + shift;
        const float wave = std::sin(std::numbers::pi_v<float> * along / stripe) * stripe / (std::numbers::pi_v<float> * 1.6f);
        out[static_cast<std::size_t>(i)] = 0.5f + 0.5f * std::clamp(wave, -1.0f, 1.0f);
    }
    return out;
}

/// The mown grass, with the worn earth of the goalmouth.
void lay_grass(Canvas& canvas, const PitchLook& look, const PitchLight& light) {
    const std::vector<float> rows = stripes(height, look.stripe, 0.0f);
    const std::vector<float> columns = stripes(width, look.stripe, look.stripe / 2.0f);
    const CoarseField tufts(width, height, 4, [&](P p) { return hash(static_cast<int>(p.x), static_cast<int>(p.y), look.seed + 1) - 0.5f; });
    canvas.cover(canvas.all(), [&](P p) {
        const auto x = static_cast<std::size_t>(p.x);
        const auto y = static_cast<std::size_t>(p.y);
        float s = rows[y];
        if (look.checks) s = s * columns[x] + (1.0f - s) * (1.0f - columns[x]);
        // Blades lean with the mowing: fine streaks along the stripes, and tufts.
        const float blades = hash(static_cast<int>(x), static_cast<int>(y / 3), look.seed) - 0.5f;
        return light.on_grass(p, lit(mix(look.dark_stripe, look.light_stripe, s), 1.0f + 0.07f * blades + 0.07f * tufts.at(p)));
    });
    // Worn earth in the goalmouth, in front of the line, thinning out into the grass.
    const P mouth{centre_x, goal_line - 18.0f};
    const P reach{170.0f, 46.0f};
    canvas.cover(around(mouth - reach * 1.5f, {mouth.x + reach.x * 1.5f, goal_line}, 0.0f), [&](P p) {
        const float shape = 0.6f * value_noise(p, 30.0f, look.seed + 3) + 0.4f * value_noise(p, 11.0f, look.seed + 5) - 0.5f;
        const float grit = hash(static_cast<int>(p.x), static_cast<int>(p.y), look.seed + 6);
        const float inside = ellipse(p, mouth, reach) / reach.y + 1.4f * shape;
        const float amount = (1.0f - smoothstep(-0.6f, 0.4f, inside)) * (0.3f + 0.35f * grit);
        return light(p, with_alpha(lit(look.worn, 0.85f + 0.3f * grit), amount));
    });
}

/// The pitch's white markings.
void mark_lines(Canvas& canvas, const PitchLook& look, const PitchLight& light) {
    auto chalk = [&](P p) {
        return light.on_chalk(p, {0.96f, 0.97f, 0.93f, 0.82f + 0.16f * hash(static_cast<int>(p.x), static_cast<int>(p.y), look.seed + 4)});
    };
    const float w = line_half_width;
    auto line = [&](P a, P b) {
        canvas.fill(around(a, b, w + 2.0f), [&](P p) { return capsule(p, a, b, w); }, chalk);
    };
    line({0.0f, goal_line}, {static_cast<float>(width), goal_line});
    line({centre_x - six_yard_half, goal_line}, {centre_x - six_yard_half, six_yard_top});
    line({centre_x + six_yard_half, goal_line}, {centre_x + six_yard_half, six_yard_top});
    line({centre_x - six_yard_half, six_yard_top}, {centre_x + six_yard_half, six_yard_top});
    line({centre_x - box_half, goal_line}, {centre_x - box_half, box_top});
    line({centre_x + box_half, goal_line}, {centre_x + box_half, box_top});
    line({centre_x - box_half, box_top}, {centre_x + box_half, box_top});
    canvas.fill(around(spot, spot, 8.0f), [&](P p) { return circle(p, spot, 5.5f); }, chalk);
    // The arc: the circle round the spot, outside the box only.
    const P arc_corner{spot.x + arc_radius, spot.y - arc_radius};
    canvas.fill(around({spot.x - arc_radius, spot.y - arc_radius}, {arc_corner.x, box_top}, w + 2.0f),
                [&](P p) { return std::max(outline_of(circle(p, spot, arc_radius), w), p.y - (box_top - w)); }, chalk);
}

}  // namespace

platform::render::PixelImage pitch(int variant) {
    const PitchLook& look = looks[static_cast<std::size_t>(variant) % looks.size()];
    Canvas canvas(width, height);
    const PitchLight light(look);
    lay_grass(canvas, look, light);
    mark_lines(canvas, look, light);
    return canvas.image();
}

}  // namespace art::pictures
