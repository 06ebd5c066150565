/*
 * Exercises the game clock, the stats accessors, the label component that displays one stored
 * stat, and the padded number formats. The clock and stats classes are called statically, so a
 * test first builds a Harness and then compares what the static calls report with the engine or
 * store held by it. The label tests write the store, build a screen, and read the text that
 * results. The format checks at the end are plain input and output pairs that need no harness.
 */
#include <gtest/gtest.h>

#include "framework/number_format.hpp"
#include "framework/stats_controller.hpp"
#include "framework/stats_data.hpp"
#include "framework/time_manager.hpp"
#include "platform/ui/text_label.hpp"
#include "support/harness.hpp"

using namespace game_core;
using test_support::Harness;

TEST(TimeManager, PauseAndTimeScaleAreIndependent) {
    Harness h;
    EXPECT_FALSE(TimeManager::isPaused());
    EXPECT_FLOAT_EQ(TimeManager::previousTimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(TimeManager::time(), 0.0f);

    // Scale zero stops the clock without counting as a pause; the two states are kept apart.
    TimeManager::timeScale(0.0f);
    EXPECT_FALSE(TimeManager::isPaused());
    EXPECT_FLOAT_EQ(h.engine.time_scale(), 0.0f);

    // The scale goes back to 1 before the frame runs, so the engine's own delta is positive and a
    // zero from TimeManager can come from nothing but the pause.
    TimeManager::isPaused(true);
    TimeManager::timeScale(1.0f);
    h.frames(1);
    EXPECT_GT(h.engine.time().delta, 0.0f);
    EXPECT_FLOAT_EQ(TimeManager::deltaTime(), 0.0f);  // paused, even at time scale 1

    // No frame runs after the pause is lifted, yet the delta is back at once: it is worked out
    // when read, not fixed at the start of the frame.
    TimeManager::isPaused(false);
    EXPECT_FLOAT_EQ(TimeManager::deltaTime(), h.engine.time().delta);
}

TEST(TimeManager, ValuesSurviveScreenLoads) {
    Harness h;
    h.engine.register_screen("one", [](auto&) {});
    h.engine.register_screen("two", [](auto&) {});
    h.load("one");
    TimeManager::time(12.5f);
    TimeManager::isPaused(true);
    h.load("two");
    EXPECT_FLOAT_EQ(TimeManager::time(), 12.5f);
    EXPECT_TRUE(TimeManager::isPaused());
}

TEST(StatsController, GoesToTheStoreEveryTime) {
    Harness h;
    StatsController::coins(10);
    EXPECT_EQ(StatsController::coins(), 10);
    EXPECT_EQ(h.store.get_int("coins"), 10);
    h.store.set_int("superScore", 4);  // written elsewhere: no cached value hides it
    EXPECT_EQ(StatsController::superScore(), 4);
    StatsController::score(3);
    StatsController::level(2);
    EXPECT_EQ(h.store.get_int("score"), 3);
    EXPECT_EQ(h.store.get_int("level"), 2);
    h.store.set_float("ratio", 0.5f);
    h.store.set_string("name", "Keeper");
    EXPECT_FLOAT_EQ(StatsController::GetFloatByName("ratio"), 0.5f);
    EXPECT_EQ(StatsController::GetStringByName("name"), "Keeper");
    // Asking for an int under a key that holds a string gives 0, not an error.
    EXPECT_EQ(StatsController::GetIntByName("name"), 0);
    EXPECT_EQ(h.backend->writes, 0u);  // nothing saved by the service
}

TEST(StatsData, ShowsTheFirstValueThatApplies) {
    struct Case {
        const char* what;
        std::function<void(platform::store::Store&)> write;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"int 7", [](auto& s) { s.set_int("stat", 7); }, "07"},
        {"int 123", [](auto& s) { s.set_int("stat", 123); }, "123"},
        {"int 0", [](auto& s) { s.set_int("stat", 0); }, "-"},
        {"missing", [](auto&) {}, "-"},
        {"string", [](auto& s) { s.set_string("stat", "Lisboa FC"); }, "Lisboa FC"},
        {"empty string", [](auto& s) { s.set_string("stat", ""); }, "-"},
        {"float 2.25", [](auto& s) { s.set_float("stat", 2.25f); }, "02.25"},
        {"float 1.5", [](auto& s) { s.set_float("stat", 1.5f); }, "01.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh harness per case keeps a stat of one type from being found by the next case.
        Harness h;
        c.write(h.store);
        // The store is written before the screen is built, because the component picks up its
        // value on activation and a later write would go unseen.
        h.fixture([](platform::engine::Screen& s) {
            auto& label = s.add("label");
            label.add<platform::ui::TextLabel>();
            label.add<StatsData>().variableName = "stat";
        });
        EXPECT_EQ(h.text("label"), c.shown);
    }
}

TEST(StatsData, RefreshesOnlyWhenActivatedAgain) {
    Harness h;
    h.store.set_int("superScore", 7);
    auto& screen = h.fixture([](platform::engine::Screen& s) {
        auto& label = s.add("label");
        label.add<platform::ui::TextLabel>();
        label.add<StatsData>().variableName = "superScore";
    });
    auto& label = *screen.find("label");
    // The label was filled with 7 while the screen was built. This write and the frame after it
    // must leave 07 in place; switching the object off and on is what reads the store again.
    h.store.set_int("superScore", 8);
    h.frames(1);
    EXPECT_EQ(h.text("label"), "07");
    label.set_active(false);
    label.set_active(true);
    EXPECT_EQ(h.text("label"), "08");
}

// The width is a minimum number of digits before the point, with the minus sign not counted: -5 at
// width 2 is -05, and 12345 at width 4 stays whole. Decimals are rounded, so 123.456 ends in .46.
TEST(NumberFormat, Patterns) {
    EXPECT_EQ(format_digits(5, 2), "05");
    EXPECT_EQ(format_digits(-5, 2), "-05");
    EXPECT_EQ(format_digits(3, 4), "0003");
    EXPECT_EQ(format_digits(12345, 4), "12345");
    EXPECT_EQ(format_fixed(2.25, 2, 2), "02.25");
    EXPECT_EQ(format_fixed(123.456, 2, 2), "123.46");
    EXPECT_EQ(format_fixed(-1.5, 2, 2), "-01.50");
    EXPECT_EQ(format_fixed(0.001, 2, 2), "00.00");
}
