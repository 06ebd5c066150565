/*
 * Paints the badges and the padlock in layers of distance shapes, where a negative value means the
 * point is inside. The min of two shapes joins them and the max keeps their overlap, so a whole
 * glyph comes down to one number per point. badge takes its glyph as a function pointer and fills
 * it over a shaded disc, while padlock builds its own shapes. Later fills cover earlier ones, so
 * their order matters.
 */
#include "art/icon_art.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/paint.hpp"

namespace art {

using namespace art::paint;

namespace {

constexpr int badge_size = 160;
constexpr P badge_centre{80.0f, 80.0f};
constexpr Rgba on_colour = hex(0x2E9A4E);
constexpr Rgba off_colour = hex(0x4A5550);
constexpr Rgba glyph = hex(0xF6F7F2);
constexpr Rgba glyph_off = hex(0xA9B2AC);
constexpr Rgba strike = hex(0xE0483C);
constexpr Rgba ink = hex(0x0B1F14);

/// The shape a glyph is drawn with, in the badge's pixels.
using Glyph = float (*)(P);

float note(P p) {
    const float heads = std::min(ellipse(turned(p, {58.0f, 110.0f}, 20.0f), {58.0f, 110.0f}, {16.0f, 11.0f}),
                                 ellipse(turned(p, {106.0f, 98.0f}, 20.0f), {106.0f, 98.0f}, {16.0f, 11.0f}));
    // The stems start inside the beam, so the join has no gap: at x = 71 the beam spans y 49 to 65
    // and the stem's end is at 52.
    const float stems = std::min(capsule(p, {71.0f, 106.0f}, {71.0f, 52.0f}, 4.0f), capsule(p, {119.0f, 94.0f}, {119.0f, 40.0f}, 4.0f));
    static constexpr std::array<P, 4> beam{{{67.0f, 50.0f}, {123.0f, 36.0f}, {123.0f, 52.0f}, {67.0f, 66.0f}}};
    return std::min({heads, stems, polygon(p, beam)});
}

float speaker(P p) {
    static constexpr std::array<P, 4> cone{{{62.0f, 66.0f}, {88.0f, 44.0f}, {88.0f, 116.0f}, {62.0f, 94.0f}}};
    const float body = std::min(box(p, {50.0f, 80.0f}, {13.0f, 15.0f}, 3.0f), polygon(p, cone));
    // Two sound waves: rings about the cone, kept to a wedge in front of it.
    const float wedge = std::max(std::abs(p.y - 80.0f) - (p.x - 84.0f) * 1.2f, 96.0f - p.x);
    const float waves = std::min(outline_of(circle(p, {84.0f, 80.0f}, 22.0f), 4.5f), outline_of(circle(p, {84.0f, 80.0f}, 40.0f), 4.5f));
    // The max trims only the rings; the body stays outside it, or everything left of x = 96 would
    // vanish.
    return std::min(body, std::max(waves, wedge));
}

platform::render::PixelImage badge(Glyph shape, bool on) {
    Canvas canvas(badge_size, badge_size);
    const Area all = canvas.all();
    const Rgba face = on ? on_colour : off_colour;
    // Brightness falls from 1.15 at the top through 1.0 at mid-height to 0.85 at the bottom.
    canvas.fill_inked(all, [](P p) { return circle(p, badge_centre, 76.0f); },
                      [face](P p) { return lit(face, 1.15f - 0.3f * (p.y / badge_size)); }, ink, 3.0f);
    canvas.fill(all, shape, on ? glyph : glyph_off);
    if (!on) canvas.fill(all, [](P p) { return capsule(p, {42.0f, 42.0f}, {118.0f, 118.0f}, 7.0f); }, strike);
    return canvas.image();
}

platform::render::PixelImage padlock() {
    Canvas canvas(100, 120);
    const Area all = canvas.all();
    constexpr Rgba steel = hex(0xC9D1D6);
    constexpr Rgba brass = hex(0xE8B02C);
    constexpr Rgba dark = hex(0x3A2A10);
    canvas.fill_inked(all, [](P p) {
        // Keeps the ring above y = 48; the legs start at 46 under its sides, so the two overlap.
        const float bow = std::max(outline_of(circle(p, {50.0f, 46.0f}, 25.0f), 7.0f), p.y - 48.0f);
        const float legs = std::min(capsule(p, {25.0f, 46.0f}, {25.0f, 64.0f}, 7.0f), capsule(p, {75.0f, 46.0f}, {75.0f, 64.0f}, 7.0f));
        return std::min(bow, legs);
    }, steel, dark, 2.0f);
    // Covers y 56 to 116 and is painted after the shackle, hiding the leg ends at y = 64.
    canvas.fill_inked(all, [](P p) { return box(p, {50.0f, 86.0f}, {40.0f, 30.0f}, 8.0f); },
                      [brass](P p) { return lit(brass, 1.2f - 0.35f * ((p.y - 56.0f) / 60.0f)); }, dark, 2.5f);
    canvas.fill(all, [](P p) { return std::min(circle(p, {50.0f, 80.0f}, 8.0f), box(p, {50.0f, 94.0f}, {3.5f, 10.0f}, 1.5f)); }, dark);
    return canvas.image();
}

}  // namespace

void register_icon_art(platform::render::Art& art) {
    art.add("music_on", [] { return badge(note, true); });
    art.add("music_off", [] { return badge(note, false); });
    art.add("sound_on", [] { return badge(speaker, true); });
    art.add("sound_off", [] { return badge(speaker, false); });
    art.add("padlock", padlock);
}

}  // namespace art
