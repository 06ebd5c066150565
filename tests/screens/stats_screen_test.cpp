/*
 * Puts known statistics in the store, builds the stats screen and compares its value and caption
 * labels with them. Only a stub menu is registered beside it, as the target for Escape.
 */
#include <gtest/gtest.h>

#include "platform/engine/screen.hpp"
#include "screens/stats_screen.hpp"
#include "support/harness.hpp"

using test_support::Harness;

TEST(StatsScreen, ShowsTheStoredStatisticsUnderTheirCaptionsAndGoesBack) {
    Harness h;
    h.store.set_int("superScore", 7);
    h.store.set_int("score", 123);
    h.store.set_int("coins", 2);
    h.store.set_int("season", 3);
    h.store.set_string("Campeão", "Sporting Vale Escuro");
    // "level" stays unset: a fresh statistic shows "-".
    h.engine.register_screen("menu", [](platform::engine::Screen& s) { s.add("Menu"); });
    h.engine.register_screen("stats", screens::build_stats);
    h.load("stats");
    h.frames(1);

    // Small numbers are padded to two digits, so 7 reads "07", while text is shown as stored.
    const std::pair<const char*, const char*> shown[] = {
        {"superScore", "07"}, {"level", "-"}, {"coins", "02"}, {"season", "03"}, {"Campeão", "Sporting Vale Escuro"},
    };
    // Each label's name is "Valor_" plus the store key, and the trace names the key that fails.
    for (const auto& [key, text] : shown) {
        SCOPED_TRACE(key);
        EXPECT_EQ(h.text(std::string("Valor_") + key), text);
    }
    EXPECT_EQ(h.text("Legenda_superScore"), "Saves");
    EXPECT_EQ(h.text("Legenda_Campeão"), "League leader");
    // The goals let in, all time, kept current as they change.
    EXPECT_EQ(h.text("Legenda_score"), "Goals let in, all time");
    EXPECT_EQ(h.text("GolosSofridosText"), "123");
    // The screen stays loaded here; one more frame is enough for the label to follow the store.
    h.store.set_int("score", 124);
    h.frames(1);
    EXPECT_EQ(h.text("GolosSofridosText"), "124");

    h.key("Escape");
    EXPECT_NE(h.find("Menu"), nullptr);
}
