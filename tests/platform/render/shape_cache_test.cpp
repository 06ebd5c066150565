/*
 * Checks that a shape drawn through the cache looks the same as one drawn directly as a fan, and
 * that the cache holds only the pixels it should. A Drawing is rendered twice to the same
 * offscreen target over the same background: once through the outline, fill and fan functions,
 * once through the cache. The two pixel buffers are then compared. Every cached draw is followed
 * by the end of a frame, because painting and freeing depend on how many frames a shape has been
 * seen or left unused.
 */
#include "platform/render/shape_cache.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/render/art.hpp"
#include "platform/render/fill_shape.hpp"
#include "platform/render/offscreen_sdl.hpp"
#include "platform/render/texture_upload.hpp"

using platform::render::Fan;
using platform::render::ShapeCache;
using platform::ui::FillDirection;
using platform::ui::Rect;
using test_support::largest_difference;
using test_support::OffscreenSdl;

namespace {

// One shape to draw by either route. The fill amount is a fraction, with 1.0 showing the whole
// rounded rectangle, and the texture is used only when the drawing asks for it, so one art texture
// can be passed for every case.
struct Drawing {
    Rect area;
    float radius;
    float fill_amount;
    bool textured;
    SDL_Color colour;
};

/// The visible part of the drawing's rounded rectangle.
Fan fan_of(const Drawing& d, FillDirection direction = FillDirection::horizontal) {
    std::vector<platform::engine::Vec2> outline;
    Fan fan;
    platform::render::rounded_outline(d.area, d.radius, outline);
    platform::render::fill_fan(outline, d.area, d.fill_amount, direction, fan);
    return fan;
}

/// The shape as the fan draws it every frame, over the test's background.
std::vector<std::uint32_t> drawn_as_fan(OffscreenSdl& sdl, const Drawing& d, SDL_Texture* texture) {
    std::vector<SDL_Vertex> scratch;
    sdl.clear(40, 90, 60);
    platform::render::draw_fan(sdl.renderer, fan_of(d), d.textured ? texture : nullptr, d.area, d.colour, scratch);
    return sdl.pixels();
}

/// One frame of the cache drawing the shape over the same background.
std::vector<std::uint32_t> drawn_by_cache(OffscreenSdl& sdl, ShapeCache& cache, const Drawing& d, SDL_Texture* texture) {
    // The clear must match the one in drawn_as_fan, since half-transparent shapes and edge pixels
    // mix with what lies beneath. Ending the frame here makes each call count as exactly one frame
    // for the cache.
    sdl.clear(40, 90, 60);
    cache.draw(d.area, d.radius, d.fill_amount, FillDirection::horizontal, d.textured ? texture : nullptr, d.colour);
    cache.end_frame();
    return sdl.pixels();
}

/// A picture with opaque and half-transparent texels of every colour, so a wrong texel,
/// alpha or blend shows.
SDL_Texture* checkered_art(SDL_Renderer* renderer) {
    platform::render::PixelImage image{8, 8, {}};
    for (int y = 0; y < 8; ++y) {
        // Alpha is the lowest byte, so odd squares have alpha 0x80 and even ones 0xFF. Shifting x
        // by 16 adds it to the green byte: at x = 7 green goes from 0xC0 to 0xC7, never carrying
        // into red, and columns stay distinguishable.
        for (int x = 0; x < 8; ++x) image.rgba.push_back((x + y) % 2 ? 0xE0301080u : 0x20C0F0FFu + static_cast<std::uint32_t>(x << 16));
    }
    return platform::render::texture_from_pixels(renderer, image, platform::render::preferred_texture_format(renderer));
}

}  // namespace

TEST(ShapeCache, AStillShapeIsPaintedOnceAndDrawsThePixelsOfItsFan) {
    OffscreenSdl sdl;
    ASSERT_NE(sdl.renderer, nullptr);
    SDL_Texture* art = checkered_art(sdl.renderer);
    ASSERT_NE(art, nullptr);
    struct Case {
        const char* what;
        Drawing drawing;
        bool kept;
    };
    // Odd places and sizes and a fractional radius: the corners' edges fall between pixels.
    const Case cases[] = {
        {"plain, opaque", {{37, 101, 301, 157}, 23.5f, 1.0f, false, {200, 60, 30, 255}}, true},
        {"plain, half transparent", {{411, 640, 250, 91}, 12.0f, 1.0f, false, {250, 220, 90, 128}}, true},
        {"textured", {{20, 900, 333, 200}, 40.25f, 1.0f, true, {255, 255, 255, 255}}, true},
        {"textured, tinted and faded", {{380, 905, 317, 211}, 30.0f, 1.0f, true, {90, 200, 255, 170}}, true},
        {"a pill: radius past half the height", {{100, 1200, 300, 41}, 60.0f, 1.0f, false, {30, 30, 230, 255}}, true},
        {"partly filled: a fan each frame", {{50, 300, 600, 120}, 20.0f, 0.37f, false, {255, 255, 255, 200}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh cache for each case means the kept pixels counted below belong to this shape
        // alone, and its first draw really is a first sight.
        ShapeCache cache(sdl.renderer, platform::render::preferred_texture_format(sdl.renderer));
        const std::vector<std::uint32_t> fan = drawn_as_fan(sdl, c.drawing, art);
        // On first sight nothing is kept yet and the fan itself is drawn, so the match must be
        // exact. From the second frame on, a difference of up to 2 is accepted, because a kept
        // shape is drawn from its painted copy.
        EXPECT_EQ(largest_difference(drawn_by_cache(sdl, cache, c.drawing, art), fan), 0) << "the first frame is the fan";
        EXPECT_EQ(cache.pixels_kept(), 0u);
        for (int frame = 0; frame < 3; ++frame) EXPECT_LE(largest_difference(drawn_by_cache(sdl, cache, c.drawing, art), fan), 2);
        // A kept shape counts as its width times its height, so the first case adds 301 × 157 =
        // 47257 pixels, rounded-off corners included. A partly filled shape adds nothing however
        // often it is drawn.
        const auto size = static_cast<std::uint64_t>(c.drawing.area.width * c.drawing.area.height);
        EXPECT_EQ(cache.pixels_kept(), c.kept ? size : 0u);
    }
    // The art has to go while the renderer still exists; the caches that drew with it ended with
    // their loop passes.
    SDL_DestroyTexture(art);
}

/// The shape as triangles about its centre, each pair of neighbouring outline points with it.
std::vector<std::uint32_t> drawn_about_centre(OffscreenSdl& sdl, const Drawing& d, FillDirection direction) {
    const Fan fan = fan_of(d, direction);
    std::vector<SDL_Vertex> triangles;
    for (std::size_t i = 0; i < fan.ring.size(); ++i) {
        // The modulo joins the last ring point back to the first, closing the shape, so a ring of
        // n points gives n triangles. An empty ring runs no pass and never reaches the division.
        for (const platform::engine::Vec2 p : {fan.centre, fan.ring[i], fan.ring[(i + 1) % fan.ring.size()]}) {
            triangles.push_back({{p.x, p.y}, d.colour, {0.0f, 0.0f}});
        }
    }
    sdl.clear(40, 90, 60);
    SDL_RenderGeometry(sdl.renderer, nullptr, triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
    return sdl.pixels();
}

// Compares two ways of splitting the same outline into triangles. The centre-based one serves as
// the reference, and the fill direction is varied as well because a partial fill changes the
// outline.
TEST(ShapeCache, APlainShapeDrawnInBandsCoversThePixelsOfItsFanAboutTheCentre) {
    OffscreenSdl sdl;
    ASSERT_NE(sdl.renderer, nullptr);
    struct Case {
        const char* what;
        Drawing drawing;
        FillDirection direction;
    };
    const Case cases[] = {
        {"rounded, odd place and radius", {{37.5f, 101, 301, 157.25f}, 23.5f, 1.0f, false, {200, 60, 30, 255}}, FillDirection::horizontal},
        {"half transparent", {{411, 640, 250, 91}, 12.0f, 1.0f, false, {250, 220, 90, 128}}, FillDirection::horizontal},
        {"square corners", {{13, 17, 199, 301}, 0.0f, 1.0f, false, {30, 30, 230, 255}}, FillDirection::horizontal},
        {"a pill", {{100, 1200, 300, 41}, 60.0f, 1.0f, false, {30, 200, 230, 255}}, FillDirection::horizontal},
        {"filled from the left", {{50, 300, 600, 120}, 20.0f, 0.37f, false, {255, 255, 255, 200}}, FillDirection::horizontal},
        {"filled from the bottom", {{60, 700, 300, 400}, 35.0f, 0.81f, false, {255, 120, 0, 255}}, FillDirection::vertical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reference pixels are read back before the next clear, as both drawings share one
        // render target.
        const std::vector<std::uint32_t> about_centre = drawn_about_centre(sdl, c.drawing, c.direction);
        const Fan fan = fan_of(c.drawing, c.direction);
        std::vector<SDL_Vertex> scratch;
        sdl.clear(40, 90, 60);
        platform::render::draw_fan(sdl.renderer, fan, nullptr, c.drawing.area, c.drawing.colour, scratch);
        // No tolerance here: a seam between bands that left a gap or shifted an edge would change
        // a pixel.
        EXPECT_EQ(largest_difference(sdl.pixels(), about_centre), 0);
        // Splitting n outline points without using the centre takes n − 2 triangles of three
        // vertices each. A ring of 10 points must therefore leave 24 vertices in the scratch
        // buffer, where the centre-based drawing needs 30.
        EXPECT_EQ(scratch.size(), 3 * (fan.ring.size() - 2)) << "one triangle fewer than the fan's";
    }
}

TEST(ShapeCache, AShapeAtANewSizeIsPaintedAnewAndTheOldOneFreed) {
    OffscreenSdl sdl;
    ASSERT_NE(sdl.renderer, nullptr);
    ShapeCache cache(sdl.renderer, platform::render::preferred_texture_format(sdl.renderer));
    const Drawing before{{40, 40, 640, 400}, 24.0f, 1.0f, false, {180, 200, 190, 255}};
    const Drawing after{{30, 30, 500, 310}, 18.5f, 1.0f, false, {180, 200, 190, 255}};  // the window made smaller
    // Two frames are needed: the first only draws the fan, the second leaves a painted copy
    // behind, 640 × 400 = 256000 pixels.
    for (int frame = 0; frame < 2; ++frame) drawn_by_cache(sdl, cache, before, nullptr);
    EXPECT_EQ(cache.pixels_kept(), 640u * 400u);

    const std::vector<std::uint32_t> fan = drawn_as_fan(sdl, after, nullptr);
    for (int frame = 0; frame < 3; ++frame) EXPECT_LE(largest_difference(drawn_by_cache(sdl, cache, after, nullptr), fan), 2);
    EXPECT_EQ(cache.pixels_kept(), 640u * 400u + 500u * 310u) << "the old size is kept a while";
    // Only the new size is drawn here, so the old one goes unused long enough to be freed while
    // the new one stays in use. Twice the limit leaves room for the exact frame on which freeing
    // happens.
    for (std::uint64_t frame = 0; frame < 2 * ShapeCache::frames_kept_unused; ++frame) drawn_by_cache(sdl, cache, after, nullptr);
    EXPECT_EQ(cache.pixels_kept(), 500u * 310u) << "then freed";
    // Freeing the old size must not disturb the copy still in use.
    EXPECT_LE(largest_difference(drawn_by_cache(sdl, cache, after, nullptr), fan), 2);
}

TEST(ShapeCache, ResizingStepByStepKeepsNoMoreThanItsBudget) {
    OffscreenSdl sdl;
    ASSERT_NE(sdl.renderer, nullptr);
    ShapeCache cache(sdl.renderer, platform::render::preferred_texture_format(sdl.renderer));
    // A window dragged bigger, stopping two frames at each size: every stop paints a panel.
    for (int step = 0; step < 40; ++step) {
        // Each step is one pixel taller, from 1000 to 1039, so no step can reuse an earlier copy.
        // Keeping all 40 would add up to 28546000 pixels.
        const Drawing panel{{0, 0, 700.0f, 1000.0f + static_cast<float>(step)}, 30.0f, 1.0f, false, {10, 60, 40, 255}};
        for (int frame = 0; frame < 2; ++frame) drawn_by_cache(sdl, cache, panel, nullptr);
        // The total may pass the budget by one panel, the one in use. 700 × 1040 is just above the
        // largest panel drawn, 700 × 1039.
        EXPECT_LE(cache.pixels_kept(), ShapeCache::most_pixels_kept + 700u * 1040u);
    }
    EXPECT_GT(cache.pixels_kept(), 0u) << "the size it stopped at is kept";
}
