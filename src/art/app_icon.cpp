/*
 * Paints the icon in layers from back to front on one canvas: tile, net, goal frame, glove, cuff,
 * ball. Later layers cover earlier ones, so the order of the calls decides what hides what. Shapes
 * are signed distances, negative inside, laid out on a 256-unit grid and converted to pixels as
 * they are drawn.
 */
#include "art/app_icon.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/paint.hpp"

namespace art {

using namespace art::paint;

namespace {

constexpr Rgba icon_turf = hex(0x2E8B45);
constexpr Rgba icon_turf_light = hex(0x3FA957);
constexpr Rgba icon_frame = hex(0xF4F6F1);
constexpr Rgba icon_net = hex(0xDDE6DD, 0.55f);
constexpr Rgba icon_ink = hex(0x10261A);
constexpr Rgba icon_glove = hex(0xF08A1C);
constexpr Rgba icon_glove_cuff = hex(0x1C4FA0);
constexpr Rgba icon_ball = hex(0xFBFBF8);
constexpr Rgba icon_patch = hex(0x1B1F22);

}  // namespace

platform::render::PixelImage app_icon(int size) {
    Canvas canvas(size, size);
    const Area all = canvas.all();
    // Drawn on a 256-unit grid, scaled to the size asked for.
    const float k = static_cast<float>(size) / 256.0f;
    const auto at = [k](P p) { return P{p.x / k, p.y / k}; };
    // The point goes into grid units and the distance comes back in pixels. At size 64, k is 0.25,
    // so pixel 32 is grid 128 and a distance of 8 units becomes 2 pixels. Without the last factor,
    // edges would soften differently at each size.
    const auto scaled = [k](auto shape) { return [k, shape](P p) { return shape(P{p.x / k, p.y / k}) * k; }; };

    // The tile: icon_turf mown in stripes, darker towards the foot.
    canvas.fill_inked(all, scaled([](P p) { return box(p, {128.0f, 128.0f}, {120.0f, 120.0f}, 44.0f); }),
                      [&](P p) {
                          const P u = at(p);
                          // Stripes are 32 units wide: x = 40 gives 1, an odd stripe, hence the
                          // light turf.
                          const Rgba stripe = static_cast<int>(u.x / 32.0f) % 2 == 0 ? icon_turf : icon_turf_light;
                          return lit(stripe, 1.12f - 0.3f * (u.y / 256.0f));
                      },
                      icon_ink, 4.0f * k);
    // The goal: a icon_net behind a white icon_frame.
    canvas.fill(all, scaled([](P p) {
                    const float inside = box(p, {128.0f, 104.0f}, {84.0f, 50.0f});
                    // The distance to the nearest string of a 14-unit mesh.
                    const auto across = [](float v) { return 7.0f - std::abs(std::fmod(v + 400.0f, 14.0f) - 7.0f); };
                    // Taking off 1.2 makes strings 2.4 units thick, and the maximum with the box
                    // cuts them off at the goal's edges.
                    return std::max(inside, std::min(across(p.x), across(p.y)) - 1.2f);
                }),
                icon_net);
    canvas.fill(all, scaled([](P p) {
                    const float bar = capsule(p, {40.0f, 52.0f}, {216.0f, 52.0f}, 7.0f);
                    const float posts = std::min(capsule(p, {40.0f, 52.0f}, {40.0f, 158.0f}, 7.0f), capsule(p, {216.0f, 52.0f}, {216.0f, 158.0f}, 7.0f));
                    return std::min(bar, posts);
                }),
                icon_frame);
    // The icon_glove reaching up from the lower left, palm out.
    canvas.fill_inked(all, scaled([](P p) {
                          const float palm = box(p, {104.0f, 168.0f}, {34.0f, 30.0f}, 16.0f);
                          float fingers = 1e9f;
                          for (int i = 0; i < 4; ++i) {
                              const float x = 80.0f + 16.0f * static_cast<float>(i);
                              // The two middle fingers end 8 units higher, at 116 instead of 124.
                              fingers = std::min(fingers, capsule(p, {x, 162.0f}, {x, 124.0f - (i == 1 || i == 2 ? 8.0f : 0.0f)}, 8.5f));
                          }
                          const float thumb = capsule(p, {134.0f, 176.0f}, {156.0f, 150.0f}, 9.0f);
                          // Palm, fingers and thumb become one shape before inking, so the outline
                          // runs round the whole hand and not between its parts.
                          return smooth_union(smooth_union(palm, fingers, 6.0f), thumb, 6.0f);
                      }),
                      [&](P p) { return lit(icon_glove, 1.15f - 0.25f * ((at(p).y - 110.0f) / 90.0f)); }, icon_ink, 3.0f * k);
    canvas.fill_inked(all, scaled([](P p) { return box(p, {104.0f, 212.0f}, {30.0f, 14.0f}, 6.0f); }), icon_glove_cuff, icon_ink, 3.0f * k);
    // The icon_ball, caught at the fingertips.
    constexpr P centre{170.0f, 112.0f};
    constexpr float radius = 34.0f;
    canvas.supersample(all, 3, [&](P p) {
        const P u = at(p);
        // The circle is measured in grid units, then turned into pixels for the edge tests below.
        const float d = circle(u, centre, radius) * k;
        if (d > 0.5f) return Rgba{0.0f, 0.0f, 0.0f, 0.0f};
        static constexpr std::array<P, 5> pentagon{{{170.0f, 98.0f}, {183.0f, 108.0f}, {178.0f, 123.0f}, {162.0f, 123.0f}, {157.0f, 108.0f}}};
        // The minimum joins the patches: it is negative inside any of them. Those near the rim
        // reach past the ball, where the test on `d` has already cut them off.
        const float dark = std::min({polygon(u, pentagon), circle(u, {140.0f, 104.0f}, 12.0f), circle(u, {200.0f, 104.0f}, 12.0f),
                                     circle(u, {170.0f, 150.0f}, 12.0f), circle(u, {150.0f, 80.0f}, 9.0f), circle(u, {192.0f, 82.0f}, 9.0f)});
        // Full brightness sits up and left of the centre and falls to about 0.73 at the far rim.
        const float shade = 1.0f - 0.28f * std::clamp(length(u - P{158.0f, 98.0f}) / (radius * 1.6f), 0.0f, 1.0f);
        Rgba c = dark < 0.0f ? icon_patch : lit(icon_ball, shade);
        // Comes after the patch colour so that the outline also runs over patches at the rim.
        if (d > -3.0f * k) c = icon_ink;  // the icon_ball's outline
        // Opacity falls from 1 at half a pixel inside the edge to 0 at half a pixel outside,
        // meeting the transparent return above without a step.
        return with_alpha(c, std::clamp(0.5f - d, 0.0f, 1.0f));
    });
    return canvas.image();
}

}  // namespace art
