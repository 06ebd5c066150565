// Every line the ad manager and the app-open behaviour write, letter for letter, each from the
// event that writes it.
#include <gtest/gtest.h>

#include <functional>

#include "services/ads_fixture.hpp"

using platform::log::Level;
using test_support::AdsFixture;

namespace {

// One row of the table: drive brings a new fixture to the event, and line is the text expected in
// the log at that level. The label in what only serves the failure message.
struct LogCase {
    const char* what;
    std::function<void(AdsFixture&)> drive;
    Level level;
    const char* line;
};

// Takes the fixture to the point where an interstitial is loaded but not shown. ready() has to
// come first, because it starts the load that succeed() then answers.
void loaded_interstitial(AdsFixture& f) {
    f.ready();
    f.sdk->interstitials.succeed();
}
void loaded_rewarded(AdsFixture& f) {
    f.ready();
    f.sdk->rewarded.succeed();
}
// The two similar names differ: f.sdk->app_open answers the load request, while f.app_open is the
// behaviour that holds and shows the loaded ad.
void loaded_app_open(AdsFixture& f) {
    f.ready();
    f.sdk->app_open.succeed();
}
// Gives access to the scripted ad's events through the manager's own pointer. The cast is
// unchecked, so call it only after loaded_interstitial, when the pointer holds the ad made by the
// scripted SDK.
platform::services::ScriptedInterstitial& interstitial(AdsFixture& f) {
    return static_cast<platform::services::ScriptedInterstitial&>(*f.admob->interstitialAd);
}

// Building the table only stores the lambdas; each runs later, in the test loop, on a fixture of
// its own. So a case must do all its own preparation and cannot lean on the one before it. A case
// with an empty drive expects its line from setting up the fixture alone.
const LogCase cases[] = {
    {"banner created", [](AdsFixture& f) { f.ready(); }, Level::debug, "Creating banner view"},
    {"banner loading", [](AdsFixture& f) { f.ready(); }, Level::debug, "Loading banner ad."},
    {"banner loaded",
     [](AdsFixture& f) {
         f.ready();
         // The response is set before the event is raised, because the line written for the event
         // includes it.
         f.banner().response = "R1";
         f.banner().loaded.raise();
     },
     Level::debug, "Banner view loaded an ad with response : R1"},
    {"banner failed",
     [](AdsFixture& f) {
         f.ready();
         // Codes such as E1 differ from case to case, and each must come out unchanged at the end
         // of its line.
         f.banner().failed_to_load.raise("E1");
     },
     Level::error, "Banner view failed to load an ad with error : E1"},
    {"banner paid",
     [](AdsFixture& f) {
         f.ready();
         // The amount and the currency appear as raised, with no scaling: 1250 and "EUR" give
         // "1250 EUR".
         f.banner().paid.raise(1250, "EUR");
     },
     Level::debug, "Banner view paid 1250 EUR."},
    {"banner impression",
     [](AdsFixture& f) {
         f.ready();
         f.banner().impression_recorded.raise();
     },
     Level::debug, "Banner view recorded an impression."},
    {"banner clicked",
     [](AdsFixture& f) {
         f.ready();
         f.banner().clicked.raise();
     },
     Level::debug, "Banner view was clicked."},
    {"banner opened",
     [](AdsFixture& f) {
         f.ready();
         f.banner().full_screen_opened.raise();
     },
     Level::debug, "Banner view full screen content opened."},
    {"banner closed",
     [](AdsFixture& f) {
         f.ready();
         f.banner().full_screen_closed.raise();
     },
     Level::debug, "Banner view full screen content closed."},
    {"banner replaced",
     [](AdsFixture& f) {
         f.ready();
         // ready() has already created a banner, so this second call finds one to replace, and
         // that is what writes the destroying line.
         f.admob->CreateBannerView();
     },
     Level::debug, "Destroying banner ad."},

    {"interstitial loading", [](AdsFixture& f) { f.ready(); }, Level::debug, "Loading the interstitial ad."},
    {"interstitial loaded",
     [](AdsFixture& f) {
         f.ready();
         f.sdk->interstitials.succeed("R2");
     },
     Level::debug, "Interstitial ad loaded with response : R2"},
    {"interstitial loaded without response",
     [](AdsFixture& f) {
         f.ready();
         // A load can succeed with no response. The line is still written and simply ends after
         // the colon and space, so the trailing space in the expected text matters.
         f.sdk->interstitials.succeed(std::nullopt);
     },
     Level::debug, "Interstitial ad loaded with response : "},
    {"interstitial failed",
     [](AdsFixture& f) {
         f.ready();
         // The failure answers the load that ready() started, so no ad is needed beforehand.
         f.sdk->interstitials.fail("E2");
     },
     Level::error, "interstitial ad failed to load an ad with error : E2"},
    {"interstitial shown",
     [](AdsFixture& f) {
         loaded_interstitial(f);
         // Showing needs a loaded ad; the next case makes the same call on a fixture without one
         // and gets the error line instead.
         f.admob->ShowAd_Interstitial();
     },
     Level::debug, "Showing interstitial ad."},
    {"interstitial not ready", [](AdsFixture& f) { f.admob->ShowAd_Interstitial(); }, Level::error, "Interstitial ad is not ready yet."},
    {"interstitial paid",
     [](AdsFixture& f) {
         loaded_interstitial(f);
         // Raised on an ad that was loaded but never shown, so the handlers must already be
         // attached once loading ends, not first when the ad is shown. The same holds for the
         // other interstitial events below.
         interstitial(f).paid.raise(7, "USD");
     },
     Level::debug, "Interstitial ad paid 7 USD."},
    {"interstitial impression",
     [](AdsFixture& f) {
         loaded_interstitial(f);
         interstitial(f).impression_recorded.raise();
     },
     Level::debug, "Interstitial ad recorded an impression."},
    {"interstitial clicked",
     [](AdsFixture& f) {
         loaded_interstitial(f);
         interstitial(f).clicked.raise();
     },
     Level::debug, "Interstitial ad was clicked."},
    {"interstitial opened",
     [](AdsFixture& f) {
         loaded_interstitial(f);
         interstitial(f).full_screen_opened.raise();
     },
     Level::debug, "Interstitial ad full screen content opened."},
    {"interstitial closed",
     [](AdsFixture& f) {
         loaded_interstitial(f);
         interstitial(f).full_screen_closed.raise();
     },
     Level::debug, "Interstitial ad full screen content closed."},
    {"interstitial failed to open",
     [](AdsFixture& f) {
         loaded_interstitial(f);
         // Failing to open is separate from failing to load: here the ad exists and raises the
         // event itself, while E2 above came from the loader.
         interstitial(f).failed_to_open.raise("E3");
     },
     Level::error, "Interstitial ad failed to open full screen content with error : E3"},

    {"rewarded loading", [](AdsFixture& f) { f.ready(); }, Level::debug, "Loading the rewarded ad."},
    {"rewarded loaded",
     [](AdsFixture& f) {
         f.ready();
         f.sdk->rewarded.succeed("R3");
     },
     Level::debug, "Rewarded ad loaded with response : R3"},
    {"rewarded failed",
     [](AdsFixture& f) {
         f.ready();
         f.sdk->rewarded.fail("E4");
     },
     Level::error, "Rewarded ad failed to load an ad with error : E4"},
    {"rewarded reward",
     [](AdsFixture& f) {
         f.ready();
         // Keeps the ad that succeed() returns, so that the reward can be given through it after
         // the show.
         auto ad = f.sdk->rewarded.succeed();
         // The show comes before the reward, as the reward belongs to an ad on display; the other
         // rewarded events below are raised without showing.
         f.admob->ShowRewardedAd();
         // 2.5 checks that a fractional amount is written with its decimals and not cut to 2.
         ad->rewarded({.type = "coins", .amount = 2.5});
     },
     Level::debug, "Rewarded ad rewarded the user. Type: coins, amount: 2.5."},
    {"rewarded paid",
     [](AdsFixture& f) {
         loaded_rewarded(f);
         // The event is reached directly through rewardedAd, with no cast as for the interstitial.
         f.admob->rewardedAd->paid.raise(3, "GBP");
     },
     Level::debug, "Rewarded ad paid 3 GBP."},
    {"rewarded impression",
     [](AdsFixture& f) {
         loaded_rewarded(f);
         f.admob->rewardedAd->impression_recorded.raise();
     },
     Level::debug, "Rewarded ad recorded an impression."},
    {"rewarded clicked",
     [](AdsFixture& f) {
         loaded_rewarded(f);
         f.admob->rewardedAd->clicked.raise();
     },
     Level::debug, "Rewarded ad was clicked."},
    {"rewarded opened",
     [](AdsFixture& f) {
         loaded_rewarded(f);
         f.admob->rewardedAd->full_screen_opened.raise();
     },
     Level::debug, "Rewarded ad full screen content opened."},
    {"rewarded closed",
     [](AdsFixture& f) {
         loaded_rewarded(f);
         f.admob->rewardedAd->full_screen_closed.raise();
     },
     Level::debug, "Rewarded ad full screen content closed."},
    {"rewarded failed to open",
     [](AdsFixture& f) {
         loaded_rewarded(f);
         f.admob->rewardedAd->failed_to_open.raise("E5");
     },
     Level::error, "Rewarded ad failed to open full screen content with error : E5"},

    {"app open loading", [](AdsFixture& f) { f.ready(); }, Level::debug, "Loading the app open ad."},
    {"app open loaded",
     [](AdsFixture& f) {
         f.ready();
         f.sdk->app_open.succeed("R4");
     },
     Level::debug, "App open ad loaded with response : R4"},
    {"app open failed",
     [](AdsFixture& f) {
         f.ready();
         f.sdk->app_open.fail("E6");
     },
     Level::error, "app open ad failed to load an ad with error : E6"},
    {"app open not ready at start", [](AdsFixture&) {}, Level::error, "App open ad is not ready yet."},
    {"app open shown",
     [](AdsFixture& f) {
         loaded_app_open(f);
         // Calls the show by hand on a loaded ad, without going through a change of app state.
         f.app_open->ShowAppOpenAd();
     },
     Level::debug, "Showing app open ad."},
    {"background", [](AdsFixture& f) { f.app_state(platform::services::AppState::background); }, Level::debug,
     "App State changed to : Background"},
    {"foreground",
     [](AdsFixture& f) {
         // Goes to the background first, so that coming to the foreground is a real change of
         // state. The log then holds other lines too, and the check looks for the foreground one
         // among them.
         f.app_state(platform::services::AppState::background);
         f.app_state(platform::services::AppState::foreground);
     },
     Level::debug, "App State changed to : Foreground"},
    {"app open paid",
     [](AdsFixture& f) {
         loaded_app_open(f);
         // From here on the events are raised on the ad held by the app-open behaviour, not by the
         // ad manager, so these cases cover that behaviour's own handlers.
         f.app_open->appOpenAd->paid.raise(42, "BRL");
     },
     Level::debug, "App open ad paid 42 BRL."},
    {"app open impression",
     [](AdsFixture& f) {
         loaded_app_open(f);
         f.app_open->appOpenAd->impression_recorded.raise();
     },
     Level::debug, "App open ad recorded an impression."},
    {"app open clicked",
     [](AdsFixture& f) {
         loaded_app_open(f);
         f.app_open->appOpenAd->clicked.raise();
     },
     Level::debug, "App open ad was clicked."},
    {"app open opened",
     [](AdsFixture& f) {
         loaded_app_open(f);
         f.app_open->appOpenAd->full_screen_opened.raise();
     },
     Level::debug, "App open ad full screen content opened."},
    {"app open closed",
     [](AdsFixture& f) {
         loaded_app_open(f);
         f.app_open->appOpenAd->full_screen_closed.raise();
     },
     Level::debug, "App open ad full screen content closed."},
    {"app open failed to open",
     [](AdsFixture& f) {
         loaded_app_open(f);
         f.app_open->appOpenAd->failed_to_open.raise("E7");
     },
     Level::error, "App open ad failed to open full screen content with error : E7"},
};

}  // namespace

// Runs every row of the table and looks for its line in the harness's log. The expectation does
// not stop the loop, so one run reports all the rows that fail.
TEST(AdLogLines, EachEventWritesItsLineAtItsLevel) {
    for (const LogCase& c : cases) {
        // A new fixture for each row keeps lines logged by earlier rows from satisfying a later
        // one.
        AdsFixture f;
        c.drive(f);
        // Asks only whether the line is present at that level; other lines, such as those ready()
        // causes, may stand around it. The order of lines is not checked.
        EXPECT_TRUE(f.harness.log.contains(c.level, c.line)) << c.what << ": expected \"" << c.line << "\"";
    }
}
