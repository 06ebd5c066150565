/*
 * Checks buttons, the pause flag, touch messages and saved settings, with a fresh Harness in each
 * test. Input goes in by calling a handler, sending a message to a named object or writing the
 * store, and the result is read from a counter, a static accessor or the store.
 */
#include <gtest/gtest.h>

#include "career/settings_manager.hpp"
#include "framework/button_behaviour.hpp"
#include "framework/time_manager.hpp"
#include "support/harness.hpp"
#include "support/touch_recorder.hpp"

using namespace game_core;
using test_support::Harness;
using test_support::TouchRecorder;

namespace {
// Counts its calls instead of acting, so a test can tell one run of the action from two.
struct CountingButton final : ButtonBehaviour {
    int presses = 0;
    void action() override { ++presses; }
};
}  // namespace

TEST(ButtonBehaviour, PointerPressAndClickEventBothRunTheAction) {
    Harness h;
    auto& screen = h.fixture([](platform::engine::Screen& s) { s.add("button").add<CountingButton>(); });
    auto& button = *screen.find("button")->get<CountingButton>();
    button.on_pointer_down({});
    button.OnClickEvent();
    EXPECT_EQ(button.presses, 2);  // one tap that fires both paths runs the action twice
}

TEST(PauseButton, InvertsThePauseFlagWhichTheNextMatchClears) {
    Harness h;
    PauseButton pause;
    pause.action();
    EXPECT_TRUE(TimeManager::isPaused());
    pause.action();
    EXPECT_FALSE(TimeManager::isPaused());
}

TEST(TouchBehaviour, ReceivesTouchBeganMessagesWithTheWorldPoint) {
    Harness h;
    h.fixture([](platform::engine::Screen& s) {
        s.add("target").add<TouchRecorder>();
        s.add("bystander");
    });
    EXPECT_TRUE(h.engine.send_message("target", "OnTouchBegan", std::any(platform::engine::Vec3{1, 2, 0})));
    // The bystander was given no touch component, yet the send still answers true, so a true
    // result does not prove that a component handled the message.
    EXPECT_TRUE(h.engine.send_message("bystander", "OnTouchBegan", std::any(platform::engine::Vec3{1, 2, 0})));
    EXPECT_EQ(h.find("target")->get<TouchRecorder>()->began, (std::vector<platform::engine::Vec3>{{1, 2, 0}}));
}

TEST(SettingsManager, StoresTheGloveVolumeAndMusicSwitch) {
    Harness h;
    EXPECT_FLOAT_EQ(SettingsManager::sound(), 0.0f);  // unset: muted
    // Must come before the first music() call, because reading the unset switch writes 2. The
    // stored number reads 0 for unset, 1 for off and 2 for on.
    EXPECT_EQ(h.store.get_int("music"), 0);
    EXPECT_TRUE(SettingsManager::music());  // unset counts as on, and is written so
    EXPECT_EQ(h.store.get_int("music"), 2);
    SettingsManager::music(false);
    EXPECT_EQ(h.store.get_int("music"), 1);
    EXPECT_FALSE(SettingsManager::music());
    // A number outside those three also reads as on.
    h.store.set_int("music", 7);
    EXPECT_TRUE(SettingsManager::music());
    SettingsManager::sound(1.0f);
    EXPECT_FLOAT_EQ(h.store.get_float("sound"), 1.0f);
    SettingsManager::selectedID(3);
    EXPECT_EQ(h.store.get_int("selectedID"), 3);
    EXPECT_EQ(SettingsManager::selectedID(), 3);
}
