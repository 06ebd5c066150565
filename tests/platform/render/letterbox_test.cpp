/*
 * Checks two size calculations against worked tables: where a window point falls on a canvas that
 * is scaled to fit and centred, and how large the first window is for the usable part of a
 * display. In both, the orientation picks the standing or the lying canvas.
 */
#include <gtest/gtest.h>

#include "platform/engine/canvas.hpp"
#include "platform/render/letterbox.hpp"
#include "platform/render/window_place.hpp"

using platform::engine::Orientation;
using platform::engine::Vec2;
using platform::render::Letterbox;

TEST(Letterbox, MapsWindowPointsToTheCanvas) {
    struct Point {
        Vec2 window;
        Vec2 canvas;
    };
    // The window's size is in the units of pointer positions, the drawable's in pixels. They
    // differ on hi-DPI displays, where window point (90, 600) is pixel (180, 1200).
    struct Case {
        const char* name;
        Vec2 window;
        Vec2 drawable;
        std::vector<Point> points;
        Orientation canvas = Orientation::portrait;
    };
    // The canvas (720 × 1280 standing, 1280 × 720 lying) centred at the largest size that fits.
    const Case cases[] = {
        {"wide 1920x1080: bars left and right (canvas 607.5 wide from x 656.25)",
         {1920, 1080},
         {1920, 1080},
         {{{656.25f, 0}, {0, 0}}, {{960, 540}, {360, 640}}, {{1263.75f, 1080}, {720, 1280}}, {{100, 540}, {-659.2593f, 640}}}},
        {"tall 800x2000: bars above and below (canvas 1422.2 high from y 288.9)",
         {800, 2000},
         {800, 2000},
         {{{0, 288.8889f}, {0, 0}}, {{400, 1000}, {360, 640}}, {{800, 1711.1111f}, {720, 1280}}}},
        {"hi-DPI 360x640 window drawing 720x1280 pixels",
         {360, 640},
         {720, 1280},
         {{{0, 0}, {0, 0}}, {{180, 320}, {360, 640}}, {{90, 600}, {180, 1200}}}},
        {"landscape canvas in 1920x1080: no bars, 1.5 window pixels a canvas pixel",
         {1920, 1080},
         {1920, 1080},
         {{{0, 0}, {0, 0}}, {{960, 540}, {640, 360}}, {{1920, 1080}, {1280, 720}}},
         Orientation::landscape},
        {"landscape canvas in a tall 800x2000: bars above and below (canvas 450 high from y 775)",
         {800, 2000},
         {800, 2000},
         {{{0, 775}, {0, 0}}, {{400, 1000}, {640, 360}}, {{800, 1225}, {1280, 720}}},
         Orientation::landscape},
    };
    // Worked for 1920x1080: the scale is the smaller of 1920/720 and 1080/1280, 0.84375, which
    // makes the canvas 607.5 wide with bars of 656.25. Window x 100 gives (100 - 656.25) / 0.84375
    // = -659.26: a point in a bar lands outside the canvas and is not clamped to its edge.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Letterbox box = Letterbox::fit(c.window, c.drawable, platform::engine::canvas_size(c.canvas));
        for (const Point& p : c.points) {
            const Vec2 got = box.window_to_canvas(p.window);
            EXPECT_NEAR(got.x, p.canvas.x, 0.01f) << "window " << p.window.x << "," << p.window.y;
            EXPECT_NEAR(got.y, p.canvas.y, 0.01f) << "window " << p.window.x << "," << p.window.y;
        }
    }
}

TEST(FirstWindow, FitsTheDisplayAtTheCanvasOwnSizeWhenItCan) {
    struct Case {
        const char* name;
        Vec2 usable;
        Orientation orientation;
        Vec2 window;
    };
    // Where the canvas does not fit, the window's height is the usable height less 48 and its
    // width follows the canvas's shape: 768 - 48 = 720 gives 720 * 720 / 1280 = 405, and 690 - 48
    // = 642 gives 642 * 1280 / 720 = 1141.3, cut to 1141. A canvas that fits within that height is
    // not enlarged.
    const Case cases[] = {
        {"1366x768 lying: the landscape canvas at its size", {1366, 768}, Orientation::landscape, {1280, 720}},
        {"1366x768 standing: as tall as fits", {1366, 768}, Orientation::portrait, {405, 720}},
        {"768x1366 standing: the portrait canvas at its size", {768, 1366}, Orientation::portrait, {720, 1280}},
        {"1920x1080 lying", {1920, 1080}, Orientation::landscape, {1280, 720}},
        {"1280x720 with a panel, lying: shrunk, its shape kept", {1280, 690}, Orientation::landscape, {1141, 642}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::render::first_window_size(c.usable, c.orientation), c.window);
    }
}
