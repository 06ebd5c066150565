#include <array>
#include <cmath>
#include <numbers>

#include "art/match_pictures.hpp"
#include "art/paint.hpp"

namespace art::pictures {

using namespace art::paint;

namespace {

constexpr int ball_size = pixels(0.7f);
constexpr float radius = 26.5f;
constexpr float pi = std::numbers::pi_v<float>;

struct V3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};
float dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 unit(V3 v) {
    const float k = 1.0f / std::sqrt(dot(v, v));
    return {v.x * k, v.y * k, v.z * k};
}
/// The point turned by three angles in degrees, about x, then y, then z.
V3 turned3(V3 v, V3 degrees) {
    const float a = degrees.x * pi / 180.0f, b = degrees.y * pi / 180.0f, c = degrees.z * pi / 180.0f;
    v = {v.x, v.y * std::cos(a) - v.z * std::sin(a), v.y * std::sin(a) + v.z * std::cos(a)};
    v = {v.x * std::cos(b) + v.z * std::sin(b), v.y, -v.x * std::sin(b) + v.z * std::cos(b)};
    return {v.x * std::cos(c) - v.y * std::sin(c), v.x * std::sin(c) + v.y * std::cos(c), v.z};
}

// The truncated icosahedron of the classic ball: pentagons round the icosahedron's twelve
// corners, hexagons round its twenty faces (the corners of the dodecahedron).
constexpr float phi = 1.6180340f;
const std::array<V3, 12> pentagon_centres = [] {
    std::array<V3, 12> out{};
    std::size_t i = 0;
    for (float s : {-1.0f, 1.0f}) {
        for (float t : {-phi, phi}) {
            out[i++] = unit({0.0f, s, t});
            out[i++] = unit({s, t, 0.0f});
            out[i++] = unit({t, 0.0f, s});
        }
    }
    return out;
}();
const std::array<V3, 20> hexagon_centres = [] {
    std::array<V3, 20> out{};
    std::size_t i = 0;
    for (float a : {-1.0f, 1.0f}) {
        for (float b : {-1.0f, 1.0f}) {
            for (float c : {-1.0f, 1.0f}) out[i++] = unit({a, b, c});
            out[i++] = unit({0.0f, a / phi, b * phi});
            out[i++] = unit({a / phi, b * phi, 0.0f});
            out[i++] = unit({b * phi, 0.0f, a / phi});
        }
    }
    return out;
}();

/// The largest dot product of the point with the centres, and the second largest.
template <std::size_t N>
std::array<float, 2> nearest_two(V3 q, const std::array<V3, N>& centres) {
    std::array<float, 2> best{-2.0f, -2.0f};
    for (const V3& c : centres) {
        const float d = dot(q, c);
        if (d > best[0]) {
            best = {d, best[0]};
        } else if (d > best[1]) {
            best[1] = d;
        }
    }
    return best;
}

float angle(float cosine) { return std::acos(std::clamp(cosine, -1.0f, 1.0f)); }

constexpr Rgba leather = hex(0xF4F3EE);
constexpr Rgba seam = hex(0x6B6F75);

/// Black pentagons and white hexagons with their stitched seams.
Rgba classic(V3 q) {
    // Pentagon angles are stretched so that their edges meet the hexagons' where a real
    // ball's do (the pentagons are the smaller faces).
    constexpr float pentagon_stretch = 1.269f;
    const float pentagon = angle(nearest_two(q, pentagon_centres)[0]) * pentagon_stretch;
    const auto hexagons = nearest_two(q, hexagon_centres);
    const float hexagon = angle(hexagons[0]);
    const bool in_pentagon = pentagon < hexagon;
    const float nearest = std::min(pentagon, hexagon);
    const float second = in_pentagon ? hexagon : std::min(pentagon, angle(hexagons[1]));
    const Rgba face = in_pentagon ? hex(0x1C1F26) : leather;
    return mix(seam, face, smoothstep(0.02f, 0.05f, second - nearest));
}

/// Three red spiral bands winding round a pole, edged in navy.
Rgba swirl(V3 q) {
    const float theta = angle(q.z);
    const float around = std::atan2(q.y, q.x) / (2.0f * pi);
    float band = 3.0f * around + 0.75f * theta;
    band -= std::floor(band);
    const float red = smoothstep(0.0f, 0.02f, band) * (1.0f - smoothstep(0.34f, 0.36f, band));
    const float edge = std::min(std::abs(band - 0.01f), std::abs(band - 0.35f));
    const Rgba c = mix(leather, hex(0xD42A3C), red);
    return mix(hex(0x1A2350), c, smoothstep(0.012f, 0.03f, edge));
}

/// A high-visibility winter ball: yellow, a navy band round it and navy spots.
Rgba winter(V3 q) {
    const V3 band_axis = unit({0.3f, 1.0f, 0.2f});
    const float band = std::abs(dot(q, band_axis));
    const float spot = angle(nearest_two(q, pentagon_centres)[0]);
    const float navy = std::max(1.0f - smoothstep(0.17f, 0.2f, band), 1.0f - smoothstep(0.2f, 0.23f, spot));
    const float stripe = 1.0f - smoothstep(0.03f, 0.05f, std::abs(dot(q, band_axis) - 0.1f));
    const Rgba c = mix(hex(0xF6C21C), hex(0x1B2A6B), navy);
    return mix(c, hex(0xE8452C), stripe);
}

struct BallDesign {
    Rgba (*pattern)(V3);
    V3 tilt;  ///< degrees, so that no pattern sits square to the picture
};
constexpr std::array<BallDesign, 3> designs{{
    {classic, {23.0f, 41.0f, 12.0f}},
    {swirl, {-38.0f, 27.0f, 0.0f}},
    {winter, {31.0f, -18.0f, 57.0f}},
}};

}  // namespace

platform::render::PixelImage ball(int design) {
    const BallDesign& look = designs[static_cast<std::size_t>(design) % designs.size()];
    const V3 light = unit({-0.3f, 0.45f, 0.85f});
    const V3 halfway = unit({light.x, light.y, light.z + 1.0f});
    constexpr float centre = ball_size / 2.0f;
    Canvas canvas(ball_size, ball_size);
    canvas.supersample(canvas.all(), 4, [&](P p) {
        const float x = (p.x - centre) / radius;
        const float y = (centre - p.y) / radius;
        const float r2 = x * x + y * y;
        if (r2 >= 1.0f) return Rgba{0.0f, 0.0f, 0.0f, 0.0f};
        const V3 n{x, y, std::sqrt(1.0f - r2)};
        const Rgba base = look.pattern(turned3(n, look.tilt));
        // Soft light from the upper left, a sheen, darker towards the rim, and an outline.
        const float diffuse = std::max(dot(n, light), 0.0f);
        const float sheen = std::pow(std::max(dot(n, halfway), 0.0f), 28.0f) * 0.45f;
        const float rim = 0.72f + 0.28f * smoothstep(0.0f, 0.45f, n.z);
        const Rgba shaded = lit(base, (0.42f + 0.62f * diffuse) * rim);
        const Rgba glossy = mix(shaded, Rgba{1.0f, 1.0f, 1.0f, 1.0f}, sheen);
        const float from_edge = (1.0f - std::sqrt(r2)) * radius;
        return mix(hex(0x16181C), glossy, smoothstep(0.9f, 1.8f, from_edge));
    });
    return canvas.image();
}

}  // namespace art::pictures
