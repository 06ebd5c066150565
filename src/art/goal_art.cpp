#include <array>
#include <cmath>

#include "art/match_pictures.hpp"
#include "art/paint.hpp"

namespace art::pictures {

using namespace art::paint;

namespace {

constexpr Rgba goal_ink = hex(0x1E2A30);
constexpr Rgba frame_white = hex(0xF4F6F8);
constexpr Rgba stanchion_grey = hex(0xAEB6BD);

// The goal seen from the pitch: the crossbar along the top, over the goal line, the posts'
// sides down the picture's ends (where the "post" pictures go), and the net reaching back,
// away from the view, to the back bar along the bottom.
constexpr int goal_width = pixels(5.5f);
constexpr int goal_height = pixels(1.6f);
constexpr float bar_y = 11.0f;
constexpr float bar_radius = 5.5f;
constexpr float post_x = 11.0f;  // the posts stand at the picture's ends
constexpr float back_y = 117.0f;

/// A white bar as a lit tube: bright along its upper side, shaded below, outlined.
Rgba tube(P p, P a, P b, float radius, Rgba paint) {
    const P along = b - a;
    const P normal = P{-along.y, along.x} * (1.0f / length(along));
    const float across = std::clamp(dot(p - a, normal) / radius, -1.0f, 1.0f);  // -1..1 through the tube
    const float up = normal.y < 0.0f ? across : -across;                         // +1 on the side facing up
    const float light = 0.78f + 0.22f * up + 0.25f * std::exp(-(up - 0.45f) * (up - 0.45f) * 18.0f);
    return lit(paint, light);
}

void tube_stroke(Canvas& canvas, P a, P b, float radius, Rgba paint) {
    canvas.fill_inked(around(a, b, radius + 2.0f), [&](P p) { return capsule(p, a, b, radius); },
                      [&](P p) { return tube(p, a, b, radius, paint); }, goal_ink, 1.2f);
}

/// How far a pixel is from the nearest string of a net laid as lines of constant `value`,
/// in pixels, given how fast the value changes across the picture.
float string_distance(float value, float gradient) {
    const float off = std::abs(value - std::round(value));
    return off / std::max(gradient, 1e-4f);
}

void net(Canvas& canvas) {
    const P top_left{post_x, bar_y};
    const P top_right{goal_width - post_x, bar_y};
    const P back_left{post_x, back_y};
    const P back_right{goal_width - post_x, back_y};
    const std::array<P, 4> outline{top_left, top_right, back_right, back_left};
    constexpr float cells_across = 26.0f;
    constexpr float cells_deep = 9.0f;
    canvas.fill(around(top_left, {top_right.x, back_y}, 2.0f), [&](P p) { return polygon(p, outline); }, [&](P p) {
        // Where on the net: u across (0..1 between its sides at this depth), v from front to back.
        const float v = std::clamp((p.y - bar_y) / (back_y - bar_y), 0.0f, 1.0f);
        const float left = top_left.x;
        const float right = top_right.x;
        const float u = (p.x - left) / (right - left);
        // The mesh shrinks as it recedes: rows closer together towards the back.
        const float depth = std::sqrt(v) * 1.4f - 0.4f * v;
        const float a = u * cells_across + depth * cells_deep;
        const float b = u * cells_across - depth * cells_deep;
        const float du = cells_across / (right - left);
        const float dv = cells_deep * (0.7f / std::sqrt(std::max(v, 0.02f)) - 0.4f) / (back_y - bar_y);
        const float gradient = std::sqrt(du * du + dv * dv);
        const float near = std::min(string_distance(a, gradient), string_distance(b, gradient));
        const float string = coverage(near - 0.55f);
        // The net sags between the frame: darker in its hollow, and shadowed deep inside.
        const float sag = std::sin(u * 3.14159f) * std::sin(v * 3.14159f);
        const float sides = 1.0f - smoothstep(0.0f, 0.08f, std::min(u, 1.0f - u));  // the side nets, seen edge on
        const float shade = 0.98f - 0.28f * v - 0.12f * sag - 0.15f * sides;
        const Rgba hole{0.02f, 0.06f, 0.04f, 0.10f + 0.28f * v + 0.1f * sag + 0.2f * sides};
        const Rgba cord = with_alpha(lit(hex(0xE9EEF0), shade), 0.9f);
        return mix(hole, cord, string);
    });
    // The frame behind: side stanchions and the back bar, grey, lying on the grass.
    tube_stroke(canvas, top_left, back_left, 2.4f, stanchion_grey);
    tube_stroke(canvas, top_right, back_right, 2.4f, stanchion_grey);
    tube_stroke(canvas, back_left, back_right, 2.8f, stanchion_grey);
}

}  // namespace

platform::render::PixelImage goal() {
    Canvas canvas(goal_width, goal_height);
    net(canvas);
    // The crossbar's shadow falls into the goal, then the bar and the tops of the posts.
    canvas.fill(around({post_x, bar_y}, {goal_width - post_x, bar_y + 14.0f}, 2.0f),
                [&](P p) { return box(p, {goal_width / 2.0f, bar_y + 9.0f}, {goal_width / 2.0f - post_x - 4.0f, 4.0f}, 4.0f); },
                Rgba{0.0f, 0.05f, 0.02f, 0.22f});
    tube_stroke(canvas, {post_x, bar_y}, {goal_width - post_x, bar_y}, bar_radius, frame_white);
    for (float x : {post_x, goal_width - post_x}) {
        const P top{x, bar_y};
        canvas.fill_inked(around(top, top, 9.0f), [&](P p) { return circle(p, top, 7.5f); },
                          [&](P p) { return lit(frame_white, 1.05f - 0.025f * (p.y - top.y + p.x - top.x)); }, goal_ink, 1.2f);
    }
    return canvas.image();
}

platform::render::PixelImage post() {
    constexpr int width = pixels(0.25f);
    constexpr int height = pixels(1.6f);
    Canvas canvas(width, height);
    const P top{width / 2.0f, 8.0f};
    const P bottom{width / 2.0f, height - 8.0f};
    canvas.fill(around(top, bottom, 9.0f), [&](P p) { return capsule(p, top + P{2.0f, 3.0f}, bottom + P{2.0f, 3.0f}, 6.5f); },
                Rgba{0.0f, 0.05f, 0.02f, 0.25f});
    // A vertical tube lit from the left.
    canvas.fill_inked(around(top, bottom, 9.0f), [&](P p) { return capsule(p, top, bottom, 6.5f); }, [&](P p) {
        const float across = std::clamp((p.x - top.x) / 6.5f, -1.0f, 1.0f);
        const float light = 0.8f - 0.2f * across + 0.3f * std::exp(-(across + 0.4f) * (across + 0.4f) * 14.0f);
        return lit(frame_white, light);
    }, goal_ink, 1.2f);
    return canvas.image();
}

}  // namespace art::pictures
