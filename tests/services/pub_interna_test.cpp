/*
 * Checks the house advertisement's close button, which stays locked while an image fills over four
 * seconds of game time. The fixture builds the panel and hands its parts to the behaviour, and the
 * tests then move time on through the harness. Fill amount and button are read together because
 * both follow the same countdown.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "services/pub_interna.hpp"
#include "support/harness.hpp"

namespace {

struct HouseAdFixture {
    test_support::Harness harness;
    PubInterna* house_ad = nullptr;
    platform::ui::Button* close = nullptr;
    platform::ui::Image* countdown = nullptr;

    HouseAdFixture() {
        harness.fixture([this](platform::engine::Screen& screen) {
            auto& root = screen.root();
            house_ad = &root.add_child("PubInterna").add<PubInterna>();
            auto& panel = root.add_child("backfill_Intertitial");
            close = &panel.add_child("closeButton").add<platform::ui::Button>();
            countdown = &panel.add_child("closeImage").add<platform::ui::Image>();
            house_ad->backfill_Intertitial = &panel;
            house_ad->closeButton = close;
            house_ad->closeImage = countdown;
            // The panel starts hidden, so finding it active later proves that the show call opened
            // it.
            panel.set_active(false);
        });
        harness.frames(1);
    }
};

}  // namespace

TEST(HouseAd, TheCloseButtonUnlocksAfterFourSecondsOfGameTimeAndThePauseHoldsTheCountdown) {
    HouseAdFixture f;
    f.house_ad->Show_PubInterna();
    EXPECT_TRUE(f.house_ad->backfill_Intertitial->active());
    EXPECT_FALSE(f.close->interactable);
    EXPECT_EQ(f.countdown->fill_amount, 0.0f);

    f.harness.seconds(2.0);
    EXPECT_NEAR(f.countdown->fill_amount, 0.5f, 0.02f);
    f.harness.engine.set_time_scale(0.0f);
    // Frames still run at time scale 0, so a countdown based on frames or real time would move
    // here.
    f.harness.frames(600);
    EXPECT_NEAR(f.countdown->fill_amount, 0.5f, 0.02f) << "the countdown stands still while paused";
    EXPECT_FALSE(f.close->interactable);
    f.harness.engine.set_time_scale(1.0f);
    // Game time reaches 2.0 + 1.9 = 3.9 seconds, just short of four; the next step takes it to
    // 4.1.
    f.harness.seconds(1.9);
    EXPECT_FALSE(f.close->interactable);
    f.harness.seconds(0.2);
    f.harness.frames(1);
    EXPECT_EQ(f.countdown->fill_amount, 1.0f);
    EXPECT_TRUE(f.close->interactable);
}

TEST(HouseAd, ASecondShowRestartsTheCountdownAndLocksTheButtonAgain) {
    HouseAdFixture f;
    f.house_ad->Show_PubInterna();
    f.harness.seconds(3.0);
    f.house_ad->Show_PubInterna();
    EXPECT_EQ(f.countdown->fill_amount, 0.0f);
    EXPECT_FALSE(f.close->interactable);
    // Six seconds after the first show but only three after the second, so a countdown left
    // running from the first would have unlocked the button.
    f.harness.seconds(3.0);
    EXPECT_FALSE(f.close->interactable);
}
