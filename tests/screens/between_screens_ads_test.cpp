// The desktop's full-screen ads on the real screens: between the match's end and the table,
// the interstitial, or the house ad when none is ready; none before a first match.
#include <gtest/gtest.h>

#include "app/build_settings.hpp"
#include "career_screens_fixture.hpp"
#include "platform/services/ads.hpp"
#include "platform/services/desktop_ads.hpp"
#include "platform/services/desktop_consent.hpp"
#include "platform/services/links.hpp"
#include "platform/services/service_file.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/focus_navigation.hpp"
#include "screens/ad_overlays.hpp"
#include "screens/ad_services.hpp"

using platform::log::Level;

namespace {

class BetweenScreensAds : public ::testing::Test {
protected:
    void SetUp() override {
        auto& engine = screens.h.engine;
        auto& file = platform::services::ServiceFile::of(engine);
        file.set(platform::services::DesktopConsentSdk::answer_key, "accepted");  // answered on an earlier start
        platform::services::Ads::of(engine).use(
            std::make_unique<platform::services::DesktopAdsSdk>(engine, file, screens::make_ad_stage(engine)));
    }

    void start(bool loads_fail = false) {
        if (loads_fail) platform::services::ServiceFile::of(screens.h.engine).set("ads.fail_loads", "1");
        screens.open("menu");
        screens.h.seconds(1.0);  // the SDK starts and the ads load
    }

    /// Plays a match without a keeper to its end and leaves it by Continue.
    void play_a_match() {
        screens.career_under_way();
        screens.open("field");
        for (int second = 0; second < 600 && !h().find("botão_continuar"); ++second) h().seconds(1.0);
        ASSERT_NE(h().find("botão_continuar"), nullptr) << "the match never ended";
        EXPECT_EQ(h().find("Anúncio_Banner"), nullptr) << "no banner during the match";
        h().log.clear();
        screens.press("botão_continuar");
    }

    bool close_works(std::string_view close) {
        h().tap(close);
        return h().find(close) == nullptr;
    }

    test_support::Harness& h() { return screens.h; }
    test_support::CareerScreens screens;
};

}  // namespace

TEST_F(BetweenScreensAds, LeavingTheMatchShowsTheInterstitialWhoseCloseWorksAfterThreeSeconds) {
    start();
    play_a_match();
    EXPECT_EQ(screens.screen(), "Tabela");
    ASSERT_NE(h().find("Anúncio_EcrãInteiro"), nullptr);
    EXPECT_TRUE(h().log.contains(Level::debug, "Showing interstitial ad."));
    h().seconds(2.8);
    EXPECT_FALSE(close_works("Anúncio_Fechar"));
    h().seconds(0.3);
    EXPECT_TRUE(close_works("Anúncio_Fechar"));
    EXPECT_TRUE(h().log.contains(Level::debug, "Interstitial ad full screen content closed."));
    // The next one loads at once, ready for the next match.
    h().seconds(1.0);
    EXPECT_TRUE(h().log.contains_fragment(Level::debug, "Interstitial ad loaded with response : "));
}

TEST_F(BetweenScreensAds, WhenNoInterstitialIsReadyTheHouseAdStandsInForFourSeconds) {
    start(true);
    play_a_match();
    EXPECT_TRUE(h().log.contains(Level::error, "Interstitial ad is not ready yet."));
    ASSERT_NE(h().find("backfill_Intertitial"), nullptr);
    auto opener = std::make_unique<platform::services::ScriptedLinkOpener>();
    auto& opened = opener->requested;
    platform::services::Links::of(h().engine).use_opener(std::move(opener));
    h().tap("PubInterna_Ligação");  // the promotion opens the maker's page
    EXPECT_EQ(opened, std::vector<std::string>{std::string(build_settings::maker_site)});
    h().seconds(3.8);
    EXPECT_FALSE(close_works("PubInterna_Fechar"));
    h().seconds(0.3);
    EXPECT_TRUE(close_works("PubInterna_Fechar"));
}

TEST_F(BetweenScreensAds, NothingFullScreenBeforeTheFirstMatchOfAnInstall) {
    start();
    screens::show_between_screens_ad(h().engine);
    h().frames(1);
    EXPECT_EQ(h().find("Anúncio_EcrãInteiro"), nullptr);
    EXPECT_EQ(h().find("backfill_Intertitial"), nullptr);
    EXPECT_EQ(h().find("AppOpenAdd"), nullptr) << "no app-open ad on the menu before a first match";
}

// The round's recap is seen before its time runs: under the interstitial it waits, the keys
// reach neither it nor the ad's body, and the ad's Close takes the focus and Esc once unlocked.
TEST_F(BetweenScreensAds, TheRecapWaitsUnderTheAdWhoseCloseAloneTakesTheKeys) {
    start();
    play_a_match();
    ASSERT_NE(h().find("Anúncio_EcrãInteiro"), nullptr);
    ASSERT_NE(h().find("Resumo"), nullptr) << "the round's recap is up under the ad";
    for (const char* key : {"Tab", "Down", "Return", "Escape", "Space"}) h().key(key);
    EXPECT_EQ(h().engine.service<platform::ui::KeyboardFocus>().object, nullptr) << "nothing to focus while Close is locked";
    EXPECT_NE(h().find("Anúncio_EcrãInteiro"), nullptr) << "no key closed or clicked the ad";
    EXPECT_FALSE(h().log.contains(Level::debug, "Interstitial ad was clicked."));
    EXPECT_EQ(screens.screen(), "Tabela");

    h().seconds(12.0);  // the player comes back to the window late
    ASSERT_NE(h().find("Resumo"), nullptr) << "the recap's time does not run under the ad";
    const auto* focused = h().engine.service<platform::ui::KeyboardFocus>().object;
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->name(), "Anúncio_Fechar") << "the unlocked Close takes the focus the keys showed";
    h().key("Escape");
    EXPECT_EQ(h().find("Anúncio_EcrãInteiro"), nullptr) << "Esc closes the ad once it may be closed";
    EXPECT_NE(h().find("Resumo"), nullptr) << "and only the ad";

    h().seconds(5.5);
    EXPECT_NE(h().find("Resumo"), nullptr) << "six seconds seen, counted from when the ad went";
    h().seconds(1.0);
    EXPECT_EQ(h().find("Resumo"), nullptr);
}
