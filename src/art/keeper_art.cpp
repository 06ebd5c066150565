#include <array>
#include <cmath>

#include "art/match_art.hpp"
#include "art/match_pictures.hpp"
#include "art/paint.hpp"

namespace art::pictures {

using namespace art::paint;

namespace {

constexpr Rgba keeper_ink = hex(0x1A1C22);
constexpr Rgba skin = hex(0xC98B62);
constexpr Rgba hair = hex(0x3A2618);
constexpr Rgba jersey = hex(0xF06A1E);
constexpr Rgba jersey_dark = hex(0xB8420E);
constexpr Rgba shorts = hex(0x20242E);
constexpr Rgba boots = hex(0x15161A);

/// Round forms: brighter in the middle of a part, darker to its sides, lit from the upper left.
Rgba rounded(Rgba c, P p, P centre, float half_width) {
    const float across = std::clamp((p.x - centre.x) / half_width, -1.0f, 1.0f);
    return lit(c, 1.04f - 0.22f * across * across - 0.08f * across);
}

}  // namespace

platform::render::PixelImage keeper_body() {
    constexpr int size = pixels(1.6f);
    constexpr float mid = size / 2.0f;
    Canvas canvas(size, size);
    const Area all = canvas.all();

    canvas.fill(all, [](P p) { return ellipse(p, {mid, 117.0f}, {36.0f, 8.0f}); }, Rgba{0.0f, 0.04f, 0.0f, 0.28f});

    // Legs apart, socks pulled up, boots.
    for (float side : {-1.0f, 1.0f}) {
        const P hip{mid + side * 11.0f, 90.0f};
        const P ankle{mid + side * 15.0f, 112.0f};
        canvas.fill_inked(all, [&](P p) { return capsule(p, hip, ankle, 6.5f); }, [&](P p) {
            return rounded(p.y < 99.0f ? skin : jersey, p, {ankle.x, p.y}, 6.5f);
        }, keeper_ink, 1.2f);
        canvas.fill_inked(all, [&](P p) { return ellipse(p, ankle + P{side * 1.0f, 3.5f}, {7.5f, 5.0f}); },
                          [&](P p) { return rounded(boots, p, ankle, 7.5f); }, keeper_ink, 1.0f);
    }
    // Shorts.
    const std::array<P, 7> shorts_shape{{{40.0f, 76.0f}, {88.0f, 76.0f}, {92.0f, 97.0f}, {67.0f, 97.0f}, {64.0f, 91.0f}, {61.0f, 97.0f}, {36.0f, 97.0f}}};
    canvas.fill_inked(all, [&](P p) { return polygon(p, shorts_shape) - 1.5f; },
                      [&](P p) { return rounded(shorts, p, {mid, p.y}, 26.0f); }, keeper_ink, 1.2f);

    // The back of the jersey: broad shoulders, narrowing to the waist, side panels, number 1.
    const std::array<P, 6> torso{{{52.0f, 36.0f}, {76.0f, 36.0f}, {90.0f, 45.0f}, {84.0f, 82.0f}, {44.0f, 82.0f}, {38.0f, 45.0f}}};
    auto back = [&](P p) { return polygon(p, torso) - 5.0f; };
    canvas.fill_inked(all, back, [&](P p) {
        const float side = smoothstep(17.0f, 21.0f, std::abs(p.x - mid) + 0.15f * (p.y - 40.0f));
        const float folds = 0.04f * std::sin(p.y * 0.35f + p.x * 0.08f);
        return lit(rounded(mix(jersey, jersey_dark, side), p, {mid, p.y}, 30.0f), 1.0f + folds);
    }, keeper_ink, 1.3f);
    // Arms out to the sides and a little raised, sleeves over the shoulders; the hands are
    // left to the gloves.
    for (float side : {-1.0f, 1.0f}) {
        const P shoulder{mid + side * 22.0f, 46.0f};
        const P elbow{mid + side * 36.0f, 56.0f};
        const P wrist{mid + side * 50.0f, 53.0f};
        auto arm = [&](P p) { return std::min(capsule(p, shoulder, elbow, 7.0f), capsule(p, elbow, wrist, 6.0f)); };
        canvas.fill_inked(all, arm, [&](P p) {
            const float pad = 1.0f - smoothstep(4.0f, 6.0f, length(p - elbow));
            return lit(mix(jersey, jersey_dark, pad), 1.0f - 0.1f * (p.y - 50.0f) / 8.0f);
        }, keeper_ink, 1.2f);
    }
    auto number = [&](P p) {
        return std::min(capsule(p, {mid + 1.5f, 50.0f}, {mid + 1.5f, 70.0f}, 3.2f), capsule(p, {mid + 1.5f, 50.0f}, {mid - 5.0f, 55.0f}, 2.6f));
    };
    canvas.fill_inked(all, number, hex(0xFFF4E8), jersey_dark, 0.8f);

    // Neck, collar, ears and the back of the head.
    canvas.fill_inked(all, [&](P p) { return box(p, {mid, 37.0f}, {6.5f, 5.0f}, 3.0f); },
                      [&](P p) { return rounded(skin, p, {mid, 37.0f}, 7.0f); }, keeper_ink, 1.0f);
    canvas.fill_inked(all, [&](P p) { return std::max(ellipse(p, {mid, 41.0f}, {11.0f, 4.5f}), 38.5f - p.y); },
                      jersey_dark, keeper_ink, 1.0f);
    for (float side : {-1.0f, 1.0f}) {
        canvas.fill_inked(all, [&](P p) { return ellipse(p, {mid + side * 12.5f, 25.0f}, {3.0f, 4.5f}); }, skin, keeper_ink, 1.0f);
    }
    const P head{mid, 23.0f};
    canvas.fill_inked(all, [&](P p) { return ellipse(p, head, {12.5f, 13.5f}); }, [&](P p) {
        const float strands = 0.06f * std::sin((p.x - mid) * 1.3f + (p.y - head.y) * 0.4f);
        const float shine = std::exp(-length(p - P{head.x - 4.0f, head.y - 6.0f}) / 4.0f) * 0.5f;
        return mix(lit(hair, 1.0f + strands), hex(0x8A6A50), shine);
    }, keeper_ink, 1.2f);
    return canvas.image();
}

namespace {

enum class Pattern { plain, band, diagonal, chevron, double_band, tips, gold };

struct GloveLook {
    Rgba body;
    Rgba trim;   ///< the stripes or the fingertips
    Rgba cuff;
    Pattern pattern;
};

constexpr std::array<GloveLook, 7> glove_looks{{
    {hex(0xF2F2EE), hex(0x5BA7E0), hex(0x8D96A0), Pattern::plain},
    {hex(0xD8232F), hex(0xFFFFFF), hex(0x1D1F26), Pattern::band},
    {hex(0x1F5FD1), hex(0xF4F6FA), hex(0x0F2A66), Pattern::double_band},
    {hex(0xB5F02A), hex(0x15171B), hex(0x15171B), Pattern::tips},
    {hex(0x1E1F24), hex(0xFF3F9A), hex(0x2C2E35), Pattern::chevron},
    {hex(0x6B2FC8), hex(0x27E0E6), hex(0x2A1255), Pattern::diagonal},
    {hex(0xE9B530), hex(0xFFF3B0), hex(0x3A2A10), Pattern::gold},
}};

/// How much of the glove's trim colour a point of its back shows, in the glove's own frame
/// (x across from the thumb side, y down from the fingertips, both in pixels from its centre).
float trim_amount(Pattern pattern, P local) {
    switch (pattern) {
        case Pattern::plain: return 1.0f - smoothstep(1.0f, 2.0f, std::abs(local.y - 11.0f));
        case Pattern::band: return 1.0f - smoothstep(2.5f, 3.5f, std::abs(local.y - 6.0f));
        case Pattern::double_band:
            return 1.0f - smoothstep(1.2f, 2.2f, std::min(std::abs(local.y - 3.0f), std::abs(local.y - 9.0f)));
        case Pattern::tips: return smoothstep(-11.5f, -12.5f, local.y);
        case Pattern::chevron: return 1.0f - smoothstep(1.5f, 2.5f, std::abs(local.y - 4.0f + 0.7f * std::abs(local.x)));
        case Pattern::diagonal: return 1.0f - smoothstep(2.0f, 3.0f, std::abs(local.y - 5.0f - 0.8f * local.x));
        case Pattern::gold: return 0.0f;
    }
    return 0.0f;
}

/// One glove seen from the back, fingers up, in its own frame (centre at the origin, thumb
/// towards -x).
float glove_shape(P q) {
    float hand = box(q, {0.0f, 4.0f}, {12.5f, 11.0f}, 6.0f);
    constexpr std::array<float, 4> finger_x{-8.5f, -2.8f, 2.9f, 8.6f};
    constexpr std::array<float, 4> finger_top{-17.0f, -19.5f, -18.5f, -14.5f};
    for (std::size_t i = 0; i < finger_x.size(); ++i) {
        hand = smooth_union(hand, capsule(q, {finger_x[i], -2.0f}, {finger_x[i], finger_top[i]}, 3.3f), 1.5f);
    }
    return smooth_union(hand, capsule(q, {-11.0f, 7.0f}, {-18.5f, -3.0f}, 3.9f), 2.5f);
}

float cuff_shape(P q) { return box(q, {0.0f, 17.5f}, {13.5f, 5.5f}, 3.0f); }

}  // namespace

platform::render::PixelImage gloves(int design) {
    constexpr int width = pixels(1.8f);
    constexpr int height = pixels(0.6f);
    const GloveLook& look = glove_looks[static_cast<std::size_t>(design) % glove_looks.size()];
    Canvas canvas(width, height);
    for (float side : {-1.0f, 1.0f}) {
        // Each glove at its hand, leaning out a little; the thumbs point to the middle.
        const P centre{width / 2.0f + side * 52.0f, 24.5f};
        auto local = [&](P p) {
            const P q = turned(p, centre, side * -9.0f) - centre;
            return P{side * q.x, q.y};
        };
        const Area area = around(centre, centre, 27.0f);
        const float shine_x = side * -4.0f;
        canvas.fill_inked(area, [&](P p) { return glove_shape(local(p)); }, [&](P p) {
            const P q = local(p);
            Rgba c = mix(look.body, look.trim, trim_amount(look.pattern, q));
            float light = 1.08f - 0.012f * (q.y + 10.0f) - 0.008f * q.x * side;
            if (look.pattern == Pattern::gold) {
                // Polished metal: bands of light and dark across the back.
                light *= 0.92f + 0.22f * std::sin(q.y * 0.28f - q.x * 0.12f + 1.0f);
                c = mix(c, look.trim, std::pow(std::max(0.0f, std::sin(q.y * 0.28f - q.x * 0.12f + 2.2f)), 8.0f) * 0.7f);
            }
            // A soft sheen on the back of the hand.
            const float gloss = std::exp(-length(P{(q.x - shine_x) * 0.5f, q.y + 2.0f}) / 3.5f) * 0.35f;
            return mix(lit(c, light), Rgba{1.0f, 1.0f, 1.0f, 1.0f}, gloss);
        }, keeper_ink, 1.2f);
        canvas.fill_inked(area, [&](P p) { return cuff_shape(local(p)); }, [&](P p) {
            const P q = local(p);
            const float strap = 1.0f - smoothstep(0.6f, 1.4f, std::abs(q.y - 17.5f));
            return lit(mix(look.cuff, look.trim, strap * 0.8f), 1.0f - 0.015f * (q.y - 14.0f));
        }, keeper_ink, 1.2f);
        if (look.pattern == Pattern::gold) {
            // A sparkle on the polished back.
            const P sparkle = centre + P{side * -3.0f, -2.0f};
            canvas.fill(area, [&](P p) {
                const P d = p - sparkle;
                return std::min(std::abs(d.x) * 5.0f + std::abs(d.y), std::abs(d.y) * 5.0f + std::abs(d.x)) - 5.0f;
            }, Rgba{1.0f, 1.0f, 0.92f, 0.9f});
        }
    }
    return canvas.image();
}

}  // namespace art::pictures

namespace art {

platform::engine::Color glove_colour(int design) {
    const auto& look = pictures::glove_looks[static_cast<std::size_t>(design) % pictures::glove_looks.size()];
    return {look.body.r, look.body.g, look.body.b, 1.0f};
}

}  // namespace art

