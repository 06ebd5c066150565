#include <gtest/gtest.h>

#include "platform/render/letterbox.hpp"

using platform::engine::Vec2;
using platform::render::Letterbox;

TEST(Letterbox, MapsWindowPointsToTheCanvas) {
    struct Point {
        Vec2 window;
        Vec2 canvas;
    };
    struct Case {
        const char* name;
        Vec2 window;
        Vec2 drawable;
        std::vector<Point> points;
    };
    // The portrait canvas (720 × 1280) centred at the largest size that fits.
    const Case cases[] = {
        {"landscape 1920x1080: bars left and right (canvas 607.5 wide from x 656.25)",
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Letterbox box = Letterbox::fit(c.window, c.drawable);
        for (const Point& p : c.points) {
            const Vec2 got = box.window_to_canvas(p.window);
            EXPECT_NEAR(got.x, p.canvas.x, 0.01f) << "window " << p.window.x << "," << p.window.y;
            EXPECT_NEAR(got.y, p.canvas.y, 0.01f) << "window " << p.window.x << "," << p.window.y;
        }
    }
}
