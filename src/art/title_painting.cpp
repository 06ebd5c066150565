#include "art/title_painting.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "art/paint.hpp"

namespace art {
namespace {

using namespace art::paint;

constexpr float width = static_cast<float>(title_width);
constexpr float height = static_cast<float>(title_height);
constexpr float horizon = 250.0f;  // where the stands meet the pitch

constexpr Rgba sky_top = hex(0x050B1A);
constexpr Rgba sky_low = hex(0x17324A);
constexpr Rgba stand = hex(0x0B1418);
constexpr Rgba turf = hex(0x1F6B3A);
constexpr Rgba turf_light = hex(0x2A8048);
constexpr Rgba frame_white = hex(0xF4F6F8);
constexpr Rgba title_ink = hex(0x11181C);
constexpr Rgba glove = hex(0xF2B51E);
constexpr Rgba glove_dark = hex(0xB07510);
constexpr Rgba cuff = hex(0x1E3A8A);

// The goal, face on: posts and crossbar, the net behind.
constexpr float goal_left = 150.0f;
constexpr float goal_right = 490.0f;
constexpr float bar_y = 150.0f;
constexpr float line_y = 300.0f;
constexpr float bar_radius = 6.0f;

constexpr P ball_centre{400.0f, 215.0f};
constexpr float ball_radius = 34.0f;

/// The rows above the horizon: the pitch, opaque, covers every row below it whole, so what lies
/// under it is not painted at all.
constexpr Area above_horizon{0, 0, title_width, static_cast<int>(horizon)};

/// Night sky over the stands, the glow of the two floodlights and the crowd as specks of light.
void background(Canvas& canvas) {
    const std::array<P, 2> lights{P{60.0f, 40.0f}, P{width - 60.0f, 40.0f}};
    canvas.cover(above_horizon, [&](P p) {
        Rgba c = mix(sky_top, sky_low, smoothstep(0.0f, horizon, p.y));
        for (P light : lights) {
            const float d = length(p - light);
            const float glow = std::exp(-d * d / (2.0f * 110.0f * 110.0f));
            c = mix(c, hex(0xBFD8F2), 0.3f * glow);
        }
        return c;
    });
    // The stands: a dark band whose top steps up and down (by 14 pixels at most), with the crowd's specks.
    canvas.fill(Area{0, 175 - 14 - 2, title_width, above_horizon.y1}, [](P p) {
        const float top = 175.0f - 14.0f * value_noise({p.x, 0.0f}, 60.0f, 7);
        return top - p.y;
    }, [](P p) {
        const float speck = hash(static_cast<int>(p.x / 3.0f), static_cast<int>(p.y / 3.0f), 11);
        Rgba c = mix(stand, hex(0x1C2B33), smoothstep(175.0f, horizon, p.y));
        if (speck > 0.93f) c = mix(c, hex(0xE8D9A8), 0.55f * (speck - 0.93f) / 0.07f);
        return c;
    });
    for (P light : lights) {
        // The lamps: a bright bank of lights on a mast.
        canvas.fill(around(light, {light.x, 175.0f}, 4.0f), [&](P p) { return capsule(p, light, {light.x, 175.0f}, 2.5f); },
                    hex(0x2A3A44));
        canvas.fill(around(light - P{22.0f, 12.0f}, light + P{22.0f, 12.0f}, 3.0f),
                    [&](P p) { return box(p, light, {20.0f, 10.0f}, 3.0f); }, hex(0xFFFFF2));
    }
    // The pitch in mown stripes, lighter under the lights.
    canvas.fill(Area{0, above_horizon.y1 - 1, title_width, title_height}, [](P p) { return horizon - p.y; }, [](P p) {
        const bool stripe = static_cast<int>((p.y - horizon) / 30.0f) % 2 == 0;
        return lit(stripe ? turf : turf_light, 0.8f + 0.3f * smoothstep(height, horizon, p.y));
    });
    // The goal line and the edge of the box.
    canvas.fill(around({0.0f, line_y}, {width, line_y}, 3.0f), [](P p) { return std::abs(p.y - line_y) - 2.0f; },
                with_alpha(frame_white, 0.85f));
    canvas.fill(around({width / 2.0f - 250.0f, line_y}, {width / 2.0f + 250.0f, 372.0f}, 3.0f), [](P p) {
        const float box_edge = std::max(std::abs(p.x - width / 2.0f) - 250.0f, p.y - 372.0f);
        return outline_of(std::max(box_edge, line_y - p.y), 2.0f);
    }, with_alpha(frame_white, 0.7f));
}

/// The net as a fine square mesh inside the frame, fading toward its back.
void goal(Canvas& canvas) {
    canvas.fill(around({goal_left, bar_y}, {goal_right, line_y}, 0.0f), [](P p) {
        return box(p, {(goal_left + goal_right) / 2.0f, (bar_y + line_y) / 2.0f}, {(goal_right - goal_left) / 2.0f, (line_y - bar_y) / 2.0f});
    }, [](P p) {
        const float u = (p.x - goal_left) / 14.0f;
        const float v = (p.y - bar_y) / 14.0f;
        const float string = std::min(std::abs(u - std::round(u)), std::abs(v - std::round(v))) * 14.0f;
        return Rgba{0.92f, 0.95f, 1.0f, 0.55f * (1.0f - smoothstep(0.3f, 1.3f, string))};
    });
    const std::array<std::array<P, 2>, 3> bars{{{P{goal_left, line_y}, P{goal_left, bar_y}},
                                               {P{goal_left, bar_y}, P{goal_right, bar_y}},
                                               {P{goal_right, bar_y}, P{goal_right, line_y}}}};
    for (const auto& bar : bars) {
        canvas.fill_inked(around(bar[0], bar[1], bar_radius + 2.0f), [&](P p) { return capsule(p, bar[0], bar[1], bar_radius); },
                          frame_white, title_ink, 1.2f);
    }
}

/// A regular pentagon of circumradius `radius` about `centre`, a point upward when `degrees` is 0.
float pentagon(P p, P centre, float radius, float degrees) {
    std::array<P, 5> corners;
    for (int i = 0; i < 5; ++i) {
        const float a = (72.0f * static_cast<float>(i) + degrees) * std::numbers::pi_v<float> / 180.0f;
        corners[static_cast<std::size_t>(i)] = centre + P{radius * std::sin(a), -radius * std::cos(a)};
    }
    return polygon(p, corners);
}

/// The ball with its patches, lit from the floodlights above, and its streak through the air.
void ball(Canvas& canvas) {
    canvas.fill(around(ball_centre, ball_centre + P{170.0f, -70.0f}, ball_radius + 1.0f), [](P p) {
        return capsule(p, ball_centre, ball_centre + P{170.0f, -70.0f}, ball_radius * (0.2f + 0.8f * std::clamp(1.0f - (p.x - ball_centre.x) / 170.0f, 0.0f, 1.0f)));
    }, [](P p) {
        const float along = std::clamp((p.x - ball_centre.x) / 170.0f, 0.0f, 1.0f);
        return Rgba{1.0f, 1.0f, 1.0f, 0.28f * (1.0f - along)};
    });
    canvas.fill_inked(around(ball_centre, ball_centre, ball_radius + 2.0f), [](P p) { return circle(p, ball_centre, ball_radius); },
                      [](P p) {
                          const P d = (p - ball_centre) * (1.0f / ball_radius);
                          const float shade = 1.05f - 0.35f * std::clamp(d.y + 0.3f * d.x, -1.0f, 1.0f);
                          Rgba c = lit(hex(0xF7F7F2), shade);
                          // Black pentagons: one facing us, five round it, squeezed toward the edge.
                          const float r = length(d);
                          const float squeeze = 1.0f + 0.9f * r * r;
                          float patch = pentagon(d, {0.0f, 0.0f}, 0.3f, 0.0f);
                          for (int i = 0; i < 5; ++i) {
                              const float a = (72.0f * static_cast<float>(i) + 36.0f) * std::numbers::pi_v<float> / 180.0f;
                              const P at{0.88f * std::sin(a), -0.88f * std::cos(a)};
                              patch = std::min(patch, pentagon(d, at, 0.3f / squeeze, 180.0f));
                          }
                          return mix(c, lit(hex(0x1A1A1A), shade), coverage(patch * ball_radius));
                      },
                      title_ink, 1.5f);
}

/// One glove, fingers up, turned about its wrist: the palm, four fingers, the thumb and the cuff.
void glove_at(Canvas& canvas, P wrist, float degrees, bool left) {
    const float side = left ? -1.0f : 1.0f;
    auto shape = [=](P q) {
        const P p = turned(q, wrist, -degrees);
        float d = box(p, wrist + P{0.0f, -40.0f}, {24.0f, 28.0f}, 10.0f);
        for (int f = 0; f < 4; ++f) {
            const float x = wrist.x - 18.0f + 12.0f * static_cast<float>(f);
            const float reach = f == 1 || f == 2 ? 34.0f : 26.0f;
            d = smooth_union(d, capsule(p, {x, wrist.y - 60.0f}, {x, wrist.y - 60.0f - reach}, 6.5f), 4.0f);
        }
        d = smooth_union(d, capsule(p, wrist + P{-side * 20.0f, -36.0f}, wrist + P{-side * 40.0f, -62.0f}, 7.5f), 4.0f);
        return d;
    };
    canvas.fill_inked(around(wrist - P{80.0f, 130.0f}, wrist + P{80.0f, 20.0f}, 0.0f), shape, [=](P q) {
        const P p = turned(q, wrist, -degrees);
        return mix(glove, glove_dark, smoothstep(wrist.y - 100.0f, wrist.y - 10.0f, p.y) * 0.6f);
    }, title_ink, 2.0f);
    canvas.fill_inked(around(wrist - P{40.0f, 30.0f}, wrist + P{40.0f, 30.0f}, 0.0f), [=](P q) {
        const P p = turned(q, wrist, -degrees);
        return box(p, wrist + P{0.0f, -6.0f}, {26.0f, 12.0f}, 5.0f);
    }, cuff, title_ink, 2.0f);
}

}  // namespace

platform::render::PixelImage paint_title() {
    Canvas canvas(title_width, title_height);
    background(canvas);
    goal(canvas);
    ball(canvas);
    glove_at(canvas, ball_centre + P{-88.0f, 92.0f}, 38.0f, true);
    glove_at(canvas, ball_centre + P{88.0f, 92.0f}, -38.0f, false);
    return canvas.image();
}

}  // namespace art
