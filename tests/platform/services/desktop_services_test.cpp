// The desktop's ads and consent SDKs on their own, drawn by the game's stage.
#include <gtest/gtest.h>

#include "platform/services/app_state.hpp"
#include "platform/services/desktop_ads.hpp"
#include "platform/services/desktop_consent.hpp"
#include "platform/services/service_file.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "screens/ad_overlays.hpp"
#include "support/harness.hpp"

using namespace platform::services;

namespace {

// Members are built in the order they are declared, so the harness must stay first: the file and
// both SDKs take its engine. The two SDKs share one ServiceFile, which is how an answer given
// through the consent dialog comes to release the ads.
struct DesktopFixture {
    test_support::Harness h;
    ServiceFile& file = ServiceFile::of(h.engine);
    DesktopAdsSdk ads{h.engine, file, screens::make_ad_stage(h.engine)};
    DesktopConsentSdk consent{h.engine, file, screens::make_consent_stage(h.engine)};

    // Starts from an empty fixture with one frame already run, so the named objects a test looks
    // up later come from the SDKs' stages and not from a game screen.
    DesktopFixture() {
        h.fixture([](platform::engine::Screen&) {});
        h.frames(1);
    }
    /// The player answered the consent question on an earlier start.
    void consent_answered() { file.set(DesktopConsentSdk::answer_key, "declined"); }
};

}  // namespace

// The harness moves time on by hand, so each wait below stands for a stretch of play and the
// callbacks arrive only while it runs.
TEST(DesktopAds, StartsOnceAnswersLaterAndARewardedViewEndsWithTheRewardAfterFiveSeconds) {
    DesktopFixture f;
    f.consent_answered();
    int ready = 0;
    f.ads.initialize([&] { ++ready; });
    // Asked again before the first start has completed: the second callback must be kept and run
    // too, hence a count of 2 and not 1.
    f.ads.initialize([&] { ++ready; });
    EXPECT_EQ(ready, 0) << "the completion comes later, not inside the call";
    f.h.seconds(0.2);
    EXPECT_EQ(ready, 2);

    std::shared_ptr<RewardedAd> ad;
    // The callback hands over a shared pointer, and the test has to keep it, since the ad is shown
    // long after the callback has returned.
    f.ads.load_rewarded("unit", {}, [&](std::shared_ptr<RewardedAd> loaded, std::optional<std::string>) { ad = std::move(loaded); });
    // Taken from the SDK's own load time plus a margin, so changing that constant does not break
    // the test.
    f.h.seconds(DesktopAdsSdk::load_seconds + 0.1);
    ASSERT_TRUE(ad);
    ASSERT_TRUE(ad->can_show());
    std::optional<Reward> reward;
    int closed = 0;
    ad->full_screen_closed += [&] { ++closed; };
    ad->show([&](const Reward& r) { reward = r; });
    EXPECT_FALSE(ad->can_show()) << "one showing each";
    EXPECT_EQ(f.h.text("Anúncio_Título"), "Support PARADOR");
    // The two waits stand on either side of the five seconds: after 4.8 s there is no reward yet,
    // and after 4.8 + 0.3 = 5.1 s there is.
    f.h.seconds(4.8);
    EXPECT_FALSE(reward);
    f.h.seconds(0.3);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->type, "support");
    // The reward comes from the time watched and the closing from the player's tap, so the reward
    // is already there before the ad is closed.
    f.h.tap("Anúncio_Fechar");
    EXPECT_EQ(closed, 1);
}

// The consent question is left unanswered here, and the failures are reported all the same.
TEST(DesktopAds, TheDeveloperSettingMakesEveryLoadFail) {
    DesktopFixture f;
    f.file.set(DesktopAdsSdk::fail_loads_key, "1");
    std::optional<std::string> interstitial_error;
    // An interstitial reports failure through the load callback itself, with a null ad and the
    // error text; a banner reports it through an event, so that handler has to be attached before
    // load.
    f.ads.load_interstitial("unit", {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<std::string> error) {
        EXPECT_FALSE(ad);
        interstitial_error = error;
    });
    auto banner = f.ads.create_banner("unit", AdSize::banner(), AdPosition::bottom_right);
    std::optional<std::string> banner_error;
    banner->failed_to_load += [&](const std::string& error) { banner_error = error; };
    banner->load({});
    f.h.seconds(1.0);
    EXPECT_EQ(interstitial_error, DesktopAdsSdk::no_fill_error);
    EXPECT_EQ(banner_error, DesktopAdsSdk::no_fill_error);
    EXPECT_EQ(f.h.find("Anúncio_Banner"), nullptr);
}

// A banner has no show call: once loaded, and with the question answered, it appears by itself and
// stays until destroy.
TEST(DesktopAds, ALoadedBannerShowsUntilDestroyedAndItsPressIsAClick) {
    DesktopFixture f;
    f.consent_answered();
    auto banner = f.ads.create_banner("unit", AdSize::banner(), AdPosition::bottom_right);
    int clicks = 0;
    banner->clicked += [&] { ++clicks; };
    banner->load({});
    f.h.seconds(1.0);
    ASSERT_NE(f.h.find("Anúncio_Banner"), nullptr);
    EXPECT_TRUE(banner->response_info());
    f.h.tap("Anúncio_Banner");
    EXPECT_EQ(clicks, 1);
    banner->destroy();
    f.h.frames(1);
    EXPECT_EQ(f.h.find("Anúncio_Banner"), nullptr);
}

// No ad before the consent answer: a loaded banner waits for it and a full-screen ad does not
// open; the dialog's two answers look alike, and either one lets the house ads show.
TEST(DesktopAds, NothingShowsBeforeTheConsentQuestionIsAnswered) {
    // Unlike the other banner test, consent_answered is not called, so the file holds no answer
    // yet.
    DesktopFixture f;
    auto banner = f.ads.create_banner("unit", AdSize::banner(), AdPosition::bottom_right);
    int loaded = 0;
    banner->loaded += [&] { ++loaded; };
    banner->load({});
    std::shared_ptr<InterstitialAd> interstitial;
    f.ads.load_interstitial("unit", {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<std::string>) { interstitial = std::move(ad); });
    std::shared_ptr<ConsentForm> form;
    f.consent.load_form([&](std::shared_ptr<ConsentForm> loaded_form, FormError) { form = std::move(loaded_form); });
    f.h.seconds(1.0);
    ASSERT_TRUE(form);
    // No callback is passed for the dismissal; the test follows the answer through what appears on
    // the stage.
    form->show(nullptr);
    f.h.frames(1);
    EXPECT_EQ(loaded, 1) << "the banner has its ad";
    EXPECT_EQ(f.h.find("Anúncio_Banner"), nullptr) << "but it waits for the answer";
    ASSERT_TRUE(interstitial);
    std::optional<std::string> not_opened;
    interstitial->failed_to_open += [&](const std::string& error) { not_opened = error; };
    // The refusal has to be told through failed_to_open, so that a caller waiting for the ad to
    // close is not left waiting.
    interstitial->show();
    EXPECT_TRUE(not_opened) << "no full-screen ad over the question";
    EXPECT_EQ(f.h.find("Anúncio_EcrãInteiro"), nullptr);

    // Reads the image of a button on the open dialog. The result of find is used without a check,
    // so this must run before the tap that answers the question.
    const auto look = [&](const char* name) { return f.h.find(name)->get<platform::ui::Image>()->color; };
    EXPECT_EQ(look("Consentimento_Aceitar"), look("Consentimento_Recusar")) << "neither answer is drawn as the one to give";
    f.h.tap("Consentimento_Recusar");
    // The banner is not loaded a second time: the one that was waiting appears once the answer is
    // there.
    f.h.seconds(0.5);
    EXPECT_NE(f.h.find("Anúncio_Banner"), nullptr) << "answered: the house banner shows";
}

// Follows the status through its three values: unknown before the update, required after it, and
// obtained once the dialog has been answered.
TEST(DesktopConsent, RequiredUntilAnsweredOnceAndTheAnswerIsKeptInTheServicesFile) {
    DesktopFixture f;
    EXPECT_EQ(f.consent.status(), ConsentStatus::unknown);
    bool updated = false;
    // An empty FormError means success, so updated becomes true only when the callback ran without
    // an error.
    f.consent.update({}, [&](FormError error) { updated = !error; });
    f.h.frames(1);
    ASSERT_TRUE(updated);
    EXPECT_EQ(f.consent.status(), ConsentStatus::required);

    std::shared_ptr<ConsentForm> form;
    f.consent.load_form([&](std::shared_ptr<ConsentForm> loaded, FormError) { form = std::move(loaded); });
    f.h.frames(1);
    ASSERT_TRUE(form);
    bool dismissed = false;
    form->show([&](FormError) { dismissed = true; });
    f.h.frames(1);
    f.h.tap("Consentimento_Aceitar");
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(f.h.find("Consentimento"), nullptr);
    EXPECT_EQ(f.file.get(DesktopConsentSdk::answer_key), "accepted");
    EXPECT_EQ(f.consent.status(), ConsentStatus::obtained);
}

TEST(AppStateNotifier, RaisesOnceForEachChangeAndNothingForARepeat) {
    test_support::Harness h;
    auto& notifier = AppStateNotifier::of(h.engine);
    std::vector<AppState> seen;
    // The id returned by adding the handler is what remove needs further down.
    const auto id = notifier.changed += [&](AppState state) { seen.push_back(state); };
    notifier.set(AppState::foreground);  // already there
    notifier.set(AppState::background);  // focus lost
    notifier.set(AppState::background);  // then minimised
    notifier.set(AppState::foreground);
    notifier.changed.remove(id);
    notifier.set(AppState::background);
    // Five calls to set give two entries: the first and third change nothing, and the last is a
    // real change that comes after the handler was removed.
    EXPECT_EQ(seen, (std::vector<AppState>{AppState::background, AppState::foreground}));
}
