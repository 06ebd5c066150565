/*
 * Drives the ad manager and the app-open behaviour against a scripted ads SDK. An AdsFixture
 * starts both behaviours with the SDK still initializing; ready() completes that and sets the
 * loads going. The tests then play the SDK's part, making a pending load succeed or fail and
 * raising the ad's events, and judge by the counters on the scripted ads and by exact log lines.
 * Building the fixture already logs, so a test that expects silence clears the log first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "services/ads_fixture.hpp"

using platform::log::Level;
using platform::services::AppState;
using test_support::AdsFixture;

namespace {
// Matches the level and the whole text, so a message that merely contains the text is not counted.
int count(const AdsFixture& f, Level level, std::string_view text) {
    return static_cast<int>(std::count_if(f.lines().begin(), f.lines().end(),
                                          [&](const auto& line) { return line.level == level && line.text == text; }));
}
}  // namespace

TEST(AdManager, StartsTheSdkOnceForBothBehavioursAndLoadsEachFormatWithTheKeyword) {
    AdsFixture f;
    EXPECT_EQ(f.sdk->initialize_calls, 2);  // the ad manager and the app-open behaviour, each
    EXPECT_TRUE(f.sdk->banners.empty());
    f.ready();
    // An assertion that stops the test, since banner() takes the last element of this list and
    // must not be called while it is empty.
    ASSERT_EQ(f.sdk->banners.size(), 1u);
    EXPECT_EQ(f.banner().size.width, 320);
    EXPECT_EQ(f.banner().size.height, 50);
    EXPECT_EQ(f.banner().position, platform::services::AdPosition::bottom_right);
    ASSERT_EQ(f.banner().loads.size(), 1u);
    EXPECT_EQ(f.banner().loads[0].keywords.size(), 1u);
    ASSERT_EQ(f.sdk->interstitials.pending.size(), 1u);
    EXPECT_EQ(f.sdk->interstitials.pending[0].request.keywords, f.banner().loads[0].keywords);
    EXPECT_EQ(f.sdk->rewarded.pending.size(), 1u);
    ASSERT_EQ(f.sdk->app_open.pending.size(), 1u);
    EXPECT_TRUE(f.sdk->app_open.pending[0].request.keywords.empty());
    EXPECT_EQ(f.sdk->app_open.pending[0].orientation, platform::services::ScreenOrientation::portrait);
}

TEST(AdManager, AClosedInterstitialIsReplacedAndASecondShowFindsNoneYet) {
    AdsFixture f;
    f.ready();
    auto first = f.sdk->interstitials.succeed();
    f.admob->ShowAd_Interstitial();
    EXPECT_EQ(first->shows, 1);
    // Closing the ad both destroys it and starts the next load: the count goes from 1, the load
    // begun by ready(), to 2. That second load is never answered here, so the next show has no ad
    // to use.
    first->full_screen_closed.raise();
    EXPECT_TRUE(first->destroyed);
    EXPECT_EQ(f.sdk->interstitials.count, 2);
    f.harness.log.clear();
    f.admob->ShowAd_Interstitial();
    EXPECT_EQ(count(f, Level::error, "Interstitial ad is not ready yet."), 1);
    EXPECT_EQ(first->shows, 1);
}

TEST(AdManager, AFailedLoadStaysNotReadyUntilTheNextLoad) {
    AdsFixture f;
    f.ready();
    f.sdk->interstitials.fail("no fill");
    f.admob->ShowAd_Interstitial();
    f.admob->ShowAd_Interstitial();
    EXPECT_EQ(count(f, Level::error, "Interstitial ad is not ready yet."), 2);
    EXPECT_EQ(f.sdk->interstitials.count, 1);  // no retry
    f.admob->LoadInterstitialAd();
    auto next = f.sdk->interstitials.succeed();
    f.admob->ShowAd_Interstitial();
    EXPECT_EQ(next->shows, 1);
}

TEST(AdManager, ARewardedAdNotReadyIsSilentAndItsRewardChangesNoSavedState) {
    AdsFixture f;
    // The fixture's start has already logged that the app-open ad is not ready; without this the
    // check for silence below would fail.
    f.harness.log.clear();
    f.admob->ShowRewardedAd();
    EXPECT_TRUE(f.lines().empty());
    f.ready();
    f.harness.store.set_int("coins", 10);
    auto ad = f.sdk->rewarded.succeed();
    f.admob->ShowRewardedAd();
    ASSERT_EQ(ad->shows, 1);
    // The coins set above may themselves be pending, so the reward is judged by comparing before
    // and after, not by expecting nothing pending.
    const auto keys_before = f.harness.store.pending();
    ad->rewarded({.type = "coins", .amount = 100});
    EXPECT_EQ(f.harness.store.get_int("coins"), 10);
    EXPECT_EQ(f.harness.store.pending(), keys_before);
}

TEST(AdManager, ABannerCreatedAgainReplacesTheOldOneAndHandlersAttachedTwiceLogTwice) {
    AdsFixture f;
    f.ready();
    f.harness.log.clear();
    f.admob->CreateBannerView();
    ASSERT_EQ(f.lines().size(), 2u);
    EXPECT_EQ(f.lines()[0].text, "Creating banner view");
    EXPECT_EQ(f.lines()[1].text, "Destroying banner ad.");
    ASSERT_EQ(f.sdk->banners.size(), 2u);
    EXPECT_TRUE(f.sdk->banners[0]->destroyed);
    EXPECT_FALSE(f.sdk->banners[1]->destroyed);

    // Each call attaches the handlers to the same banner again, so the single click below is
    // logged twice.
    f.admob->LoadAd();
    f.admob->LoadAd();
    f.harness.log.clear();
    f.banner().clicked.raise();
    EXPECT_EQ(count(f, Level::debug, "Banner view was clicked."), 2);

    f.admob->DestroyAd();
    f.harness.log.clear();
    f.admob->DestroyAd();
    EXPECT_TRUE(f.lines().empty());
}

TEST(AdManager, AnswersArrivingAfterItsScreenHasGoneDoNothing) {
    AdsFixture f;
    f.harness.fixture([](platform::engine::Screen&) {}, "empty");
    f.harness.frames(1);
    f.harness.log.clear();
    f.ready();
    f.sdk->interstitials.succeed();
    EXPECT_TRUE(f.lines().empty());
    EXPECT_TRUE(f.sdk->banners.empty());
}

TEST(AppOpenAds, FirstStartIsNotReadyThenTheFreshAdShowsOnReturnUntilFourHours) {
    using namespace std::chrono;
    struct Case {
        minutes away;
        bool shown;
    };
    // The limit itself counts as too old: an ad 3 h 59 min old is shown, one exactly 4 h old is
    // not.
    for (const Case c : {Case{minutes(0), true}, Case{hours(3) + minutes(59), true}, Case{hours(4), false}, Case{hours(9), false}}) {
        AdsFixture f;
        EXPECT_EQ(count(f, Level::error, "App open ad is not ready yet."), 1);
        f.ready();
        auto ad = f.sdk->app_open.succeed();
        // The clock moves only after the load has succeeded, so the time away becomes the ad's
        // age.
        f.now += c.away;
        f.app_state(AppState::background);
        EXPECT_EQ(ad->shows, 0) << "the background shows nothing";
        f.harness.log.clear();
        f.app_state(AppState::foreground);
        EXPECT_EQ(ad->shows, c.shown ? 1 : 0) << c.away.count() << " minutes";
        if (!c.shown) {
            ASSERT_EQ(f.lines().size(), 1u);
            EXPECT_EQ(f.lines()[0].text, "App State changed to : Foreground");
        }
    }
}

TEST(AppOpenAds, AfterAClosedAdAReturnBeforeTheReplacementShowsNothingAndSaysNothingMore) {
    AdsFixture f;
    f.ready();
    auto ad = f.sdk->app_open.succeed();
    f.app_open->ShowAppOpenAd();
    ad->full_screen_closed.raise();
    EXPECT_TRUE(ad->destroyed);
    EXPECT_EQ(f.sdk->app_open.count, 2);
    f.app_state(AppState::background);
    // Cleared after the step to the background, so that only what the return logs is counted.
    f.harness.log.clear();
    f.app_state(AppState::foreground);
    ASSERT_EQ(f.lines().size(), 1u);
    EXPECT_EQ(f.lines()[0].text, "App State changed to : Foreground");
}

TEST(AppOpenAds, TheBehaviourStopsListeningWhenItsScreenGoes) {
    AdsFixture f;
    f.harness.fixture([](platform::engine::Screen&) {}, "empty");
    f.harness.frames(1);
    f.harness.log.clear();
    f.app_state(AppState::background);
    EXPECT_TRUE(f.lines().empty());
}
