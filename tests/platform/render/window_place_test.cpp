/*
 * Checks where a window opens when its saved place is matched against the displays present now.
 * Each case passes a saved rectangle and the list of displays to onto_displays and compares the
 * complete rectangle returned, so both position and size are covered.
 */
#include "platform/render/window_place.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platform::render {
namespace {

// A 1920×1080 primary display (less a 40-pixel panel) and a 1280×1024 one to its right.
const std::vector<WindowPlace> two_displays{{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};

TEST(WindowPlace, ASavedPlaceComesBackOnAVisibleDisplay) {
    struct Case {
        std::string what;
        WindowPlace saved;
        WindowPlace opened;
    };
    // A window off every display is centred on the first: x = (1920 − 540) / 2 = 690 and y = (1040
    // − 960) / 2 = 40. One hanging off the bottom moves up to 1040 − 960 = 80. At x = 1800 only
    // 120 of 540 columns are on the first display, so it goes to the second.
    const std::vector<Case> cases{
        {"wholly on the primary display: where it was", {100, 80, 540, 960}, {100, 80, 540, 960}},
        {"wholly on the second display: where it was", {2000, 20, 540, 960}, {2000, 20, 540, 960}},
        {"off every display (a display since removed): centred on the primary", {5000, 3000, 540, 960}, {690, 40, 540, 960}},
        {"far off to the upper left: centred on the primary", {-4000, -4000, 540, 960}, {690, 40, 540, 960}},
        {"partly off the bottom: pulled up onto it", {100, 700, 540, 960}, {100, 80, 540, 960}},
        {"partly off the left edge: pulled in", {-300, 10, 540, 960}, {0, 10, 540, 960}},
        {"mostly on the second display: onto the second", {1800, 0, 540, 960}, {1920, 0, 540, 960}},
        {"taller than the display: shrunk to fit it", {10, 0, 720, 1280}, {10, 0, 720, 1040}},
        {"off every display and too big: shrunk and centred", {-9000, 0, 2500, 1500}, {0, 0, 1920, 1040}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(onto_displays(c.saved, two_displays), c.opened);
    }
}

TEST(WindowPlace, WithNoDisplayKnownTheSavedPlaceStands) {
    // An empty list leaves nothing to fit to, so even a negative x is returned unchanged.
    EXPECT_EQ(onto_displays({-50, 70, 300, 500}, {}), (WindowPlace{-50, 70, 300, 500}));
}

}  // namespace
}  // namespace platform::render
