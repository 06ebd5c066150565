#include <array>
#include <cmath>
#include <numbers>

#include "art/match_pictures.hpp"
#include "art/paint.hpp"

namespace art::pictures {

using namespace art::paint;

namespace {

constexpr int coin_size = pixels(0.6f);
constexpr P centre{coin_size / 2.0f, coin_size / 2.0f};
constexpr float outer = 22.5f;
constexpr float inner = 17.0f;
constexpr Rgba gold = hex(0xF2B51E);
constexpr Rgba deep_gold = hex(0xB07510);
constexpr Rgba pale_gold = hex(0xFFE68A);
constexpr Rgba coin_ink = hex(0x5A3A06);
/// Towards the light, in the picture (upper left).
constexpr P light{-0.6f, -0.8f};

/// The five-pointed star struck into the coin.
float star(P p) {
    static const std::array<P, 10> points = [] {
        std::array<P, 10> out{};
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float a = std::numbers::pi_v<float> * (static_cast<float>(i) / 5.0f - 0.5f);
            const float r = i % 2 == 0 ? 10.5f : 4.4f;
            out[i] = {centre.x + r * std::cos(a), centre.y + 0.5f + r * std::sin(a)};
        }
        return out;
    }();
    return polygon(p, points);
}

Rgba coin_face(P p) {
    const P d = p - centre;
    const float r = length(d);
    const float facing = r > 0.0f ? dot(d * (1.0f / r), light) : 0.0f;  // +1 on the lit side
    // The rim: a bevel catching the light above and falling into shade below, milled edge.
    if (r > inner) {
        const float bevel = (r - inner) / (outer - inner);
        const float mill = 0.06f * std::sin(std::atan2(d.y, d.x) * 36.0f);
        const float shade = 1.0f + 0.28f * facing * (1.0f - bevel) - 0.12f * bevel + mill * bevel;
        return lit(mix(gold, pale_gold, 0.25f * std::max(facing, 0.0f)), shade);
    }
    // The field: a shallow dish, darker on the lit side, and the raised star with its emboss.
    Rgba c = lit(mix(deep_gold, gold, 0.55f + 0.35f * (r / inner)), 1.0f - 0.14f * facing * (r / inner));
    const float at = star(p);
    const float towards_light = star(p + light * 1.3f) - at;  // < 0 on edges that face the light
    const float raised = coverage(at);
    Rgba relief = lit(gold, 1.12f);
    relief = mix(relief, pale_gold, smoothstep(0.0f, 1.0f, -towards_light));
    relief = mix(relief, deep_gold, smoothstep(0.0f, 1.0f, towards_light) * 0.8f);
    c = mix(c, relief, raised);
    // A groove round the field.
    return lit(c, 1.0f - 0.25f * (1.0f - smoothstep(0.4f, 1.4f, std::abs(r - inner + 0.5f))));
}

}  // namespace

platform::render::PixelImage coin(bool glint) {
    Canvas canvas(coin_size, coin_size);
    canvas.fill_inked(canvas.all(), [](P p) { return circle(p, centre, outer); }, coin_face, coin_ink, 1.0f);
    // A diagonal gloss across the face, kept inside the coin.
    canvas.fill(canvas.all(), [](P p) { return circle(p, centre, outer - 1.5f); }, [](P p) {
        const float band = dot(p - centre, P{0.707f, -0.707f}) + 7.0f;
        return Rgba{1.0f, 0.98f, 0.85f, 0.32f * std::exp(-band * band / 18.0f)};
    });
    const P spark = centre + P{-8.5f, -10.0f};
    canvas.fill(canvas.all(), [&](P p) { return circle(p, spark, 2.2f); }, Rgba{1.0f, 1.0f, 0.95f, 0.85f});
    if (glint) {
        // The light catching it: a four-pointed star with a glow.
        canvas.fill(canvas.all(), [&](P p) { return circle(p, spark, 9.0f); }, [&](P p) {
            const float d = length(p - spark) / 9.0f;
            return Rgba{1.0f, 1.0f, 0.9f, 0.55f * (1.0f - d) * (1.0f - d)};
        });
        canvas.fill(canvas.all(), [&](P p) {
            const P d = p - spark;
            return std::min(std::abs(d.x) * 6.0f + std::abs(d.y), std::abs(d.y) * 6.0f + std::abs(d.x)) * 0.5f - 5.5f;
        }, Rgba{1.0f, 1.0f, 1.0f, 1.0f});
    }
    return canvas.image();
}

}  // namespace art::pictures
