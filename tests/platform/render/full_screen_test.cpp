#include "platform/render/full_screen.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platform::render {
namespace {

/// A window on a 1920×1080 display that does what it is told and writes down each call; with
/// a window manager the desktop full screen covers the display, without one it is ignored.
class FakeWindow final : public WindowControls {
public:
    bool has_window_manager() const override { return manager; }
    WindowPlace place() const override { return full_screen_by_manager ? display : where; }
    void set_place(const WindowPlace& p) override {
        where = p;
        calls.push_back("place " + std::to_string(p.width) + "x" + std::to_string(p.height));
    }
    WindowPlace display_bounds() const override { return display; }
    void set_bordered(bool b) override {
        bordered = b;
        calls.push_back(b ? "bordered" : "borderless");
    }
    bool set_desktop_full_screen(bool on) override {
        calls.push_back(on ? "desktop full screen" : "desktop window");
        if (refuse) return false;
        full_screen_by_manager = on && manager;
        return true;
    }

    /// What the player sees: the window's place on the screen, and whether it has borders.
    WindowPlace shown() const { return full_screen_by_manager ? display : where; }

    bool manager = true;
    bool refuse = false;
    bool full_screen_by_manager = false;
    bool bordered = true;
    WindowPlace display{0, 0, 1920, 1080};
    WindowPlace where{700, 40, 540, 960};
    std::vector<std::string> calls;
};

TEST(FullScreen, CoversTheDisplayAndGivesTheWindowBackItsPlace) {
    for (const bool manager : {true, false}) {
        SCOPED_TRACE(manager ? "with a window manager" : "without a window manager");
        FakeWindow window;
        window.manager = manager;
        const WindowPlace before = window.where;
        FullScreen full_screen(window);
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(full_screen.set(true));
            EXPECT_TRUE(full_screen.on());
            EXPECT_EQ(window.shown(), window.display);
            EXPECT_TRUE(full_screen.set(true)) << "asking again changes nothing";
            ASSERT_TRUE(full_screen.set(false));
            EXPECT_FALSE(full_screen.on());
            EXPECT_EQ(window.shown(), before);
            EXPECT_TRUE(window.bordered);
        }
        // Without a manager nobody acts on the desktop request, so it is never made.
        const bool asked_the_desktop =
            std::find(window.calls.begin(), window.calls.end(), "desktop full screen") != window.calls.end();
        EXPECT_EQ(asked_the_desktop, manager);
    }
}

TEST(FullScreen, ARefusedSwitchLeavesEverythingAsItWas) {
    FakeWindow window;
    FullScreen full_screen(window);
    window.refuse = true;
    EXPECT_FALSE(full_screen.set(true));
    EXPECT_FALSE(full_screen.on());
    EXPECT_EQ(window.shown(), (WindowPlace{700, 40, 540, 960}));

    window.refuse = false;
    ASSERT_TRUE(full_screen.set(true));
    window.refuse = true;
    EXPECT_FALSE(full_screen.set(false));
    EXPECT_TRUE(full_screen.on()) << "still full screen, so the next F11 tries again";
    window.refuse = false;
    EXPECT_TRUE(full_screen.set(false));
    EXPECT_EQ(window.shown(), (WindowPlace{700, 40, 540, 960}));
}

}  // namespace
}  // namespace platform::render
