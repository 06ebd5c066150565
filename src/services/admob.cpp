/*
 * Runs a banner, an interstitial and a rewarded ad from load to replacement. Nothing is requested
 * until the SDK reports that it has initialized. The interstitial and the rewarded ad arrive
 * through callbacks that store them in their fields and attach handlers, and their closed and
 * failed-to-open events start the next load. The banner works differently: its view is created
 * first and then loaded in place. Callbacks that use the manager itself go through `lifeline_`;
 * those that only log need no guard.
 */
#include "services/admob.hpp"

#include "platform/engine/engine.hpp"
#include "platform/log/log.hpp"
#include "services/ad_requests.hpp"
#include "services/ad_units.hpp"

namespace plog = platform::log;
using platform::services::Ads;
using platform::services::AdsSdk;

ADMOB::ADMOB()
    : _adUnitId_Banner(services::ad_units::banner),
      _adUnitId_Interstitial(services::ad_units::interstitial),
      _adUnitId_Rewarded(services::ad_units::rewarded) {}

AdsSdk& ADMOB::sdk() { return Ads::of(engine()).sdk(); }

// The loads sit in the callback so that they start only after initialization. The banner view is
// made before `LoadAd()`, which would otherwise make it itself, and the guard drops the callback
// if the manager is gone by then.
void ADMOB::on_start() {
    sdk().initialize(lifeline_.guard([this] {
        CreateBannerView();
        LoadAd();
        LoadInterstitialAd();
        LoadRewardedAd();
    }));
}

void ADMOB::CreateBannerView() {
    plog::debug("Creating banner view");
    // An earlier view is destroyed first, so that a second call replaces the banner instead of
    // adding another.
    if (_bannerView) DestroyAd();
    _bannerView = sdk().create_banner(_adUnitId_Banner, platform::services::AdSize::banner(),
                                      platform::services::AdPosition::bottom_right);
}

// Does nothing without a banner, so it can be called twice in a row. `destroy()` comes before
// `reset()` because it needs the handle, and the empty field makes the next `LoadAd()` create a
// new view.
void ADMOB::DestroyAd() {
    if (!_bannerView) return;
    plog::debug("Destroying banner ad.");
    _bannerView->destroy();
    _bannerView.reset();
}

void ADMOB::LoadAd() {
    if (!_bannerView) CreateBannerView();
    const auto request = services::keyword_request();
    plog::debug("Loading banner ad.");
    _bannerView->load(request);
    ListenToAdEvents();
}

void ADMOB::ListenToAdEvents() {
    auto& banner = *_bannerView;
    // The handlers hold the banner weakly: the SDK keeps its events, the manager its handle.
    std::weak_ptr<platform::services::BannerView> held = _bannerView;
    banner.loaded += [held] {
        if (auto view = held.lock()) plog::debug("Banner view loaded an ad with response : {}", services::response_text(*view));
    };
    banner.failed_to_load += [](const std::string& error) { plog::error("Banner view failed to load an ad with error : {}", error); };
    banner.paid += [](std::int64_t value, const std::string& currency) { plog::debug("Banner view paid {} {}.", value, currency); };
    banner.impression_recorded += [] { plog::debug("Banner view recorded an impression."); };
    banner.clicked += [] { plog::debug("Banner view was clicked."); };
    banner.full_screen_opened += [] { plog::debug("Banner view full screen content opened."); };
    banner.full_screen_closed += [] { plog::debug("Banner view full screen content closed."); };
}

// The old ad is destroyed and the field emptied before the request, so `interstitial_ready()` is
// false from here until the callback stores a new ad. A failed load leaves the field null, and the
// callback does not ask again.
void ADMOB::LoadInterstitialAd() {
    if (interstitialAd) {
        interstitialAd->destroy();
        interstitialAd.reset();
    }
    plog::debug("Loading the interstitial ad.");
    sdk().load_interstitial(_adUnitId_Interstitial, services::keyword_request(),
                            lifeline_.guard([this](std::shared_ptr<platform::services::InterstitialAd> ad, std::optional<std::string> error) {
                                // An error or a missing ad each count as a failure; `value_or`
                                // covers a null ad that came without an error text.
                                if (error || !ad) {
                                    plog::error("interstitial ad failed to load an ad with error : {}", error.value_or(""));
                                    return;
                                }
                                plog::debug("Interstitial ad loaded with response : {}", services::response_text(*ad));
                                interstitialAd = std::move(ad);
                                // Goes through the field, since `ad` is empty after the move.
                                RegisterEventHandlers(*interstitialAd);
                            }));
}

void ADMOB::ShowAd_Interstitial() {
    if (interstitial_ready()) {
        plog::debug("Showing interstitial ad.");
        interstitialAd->show();
    } else {
        plog::error("Interstitial ad is not ready yet.");
    }
}

void ADMOB::RegisterEventHandlers(platform::services::InterstitialAd& ad) {
    ad.paid += [](std::int64_t value, const std::string& currency) { plog::debug("Interstitial ad paid {} {}.", value, currency); };
    ad.impression_recorded += [] { plog::debug("Interstitial ad recorded an impression."); };
    ad.clicked += [] { plog::debug("Interstitial ad was clicked."); };
    ad.full_screen_opened += [] { plog::debug("Interstitial ad full screen content opened."); };
    // An interstitial is shown once, so closing it requests the next. An ad that could not open is
    // replaced in the same way below, which keeps a spent handle from staying in the field.
    ad.full_screen_closed += lifeline_.guard([this] {
        plog::debug("Interstitial ad full screen content closed.");
        LoadInterstitialAd();
    });
    ad.failed_to_open += lifeline_.guard([this](const std::string& error) {
        plog::error("Interstitial ad failed to open full screen content with error : {}", error);
        LoadInterstitialAd();
    });
}

// Works as `LoadInterstitialAd()` does, with `rewardedAd` as the field: it stays null until a load
// succeeds, and `ShowRewardedAd()` does nothing meanwhile.
void ADMOB::LoadRewardedAd() {
    if (rewardedAd) {
        rewardedAd->destroy();
        rewardedAd.reset();
    }
    plog::debug("Loading the rewarded ad.");
    sdk().load_rewarded(_adUnitId_Rewarded, services::keyword_request(),
                        lifeline_.guard([this](std::shared_ptr<platform::services::RewardedAd> ad, std::optional<std::string> error) {
                            if (error || !ad) {
                                plog::error("Rewarded ad failed to load an ad with error : {}", error.value_or(""));
                                return;
                            }
                            plog::debug("Rewarded ad loaded with response : {}", services::response_text(*ad));
                            rewardedAd = std::move(ad);
                            RegisterEventHandlers(*rewardedAd);
                        }));
}

void ADMOB::ShowRewardedAd() {
    // Unlike the interstitial, a missing or unready ad is passed over without a log line.
    if (!rewardedAd || !rewardedAd->can_show()) return;
    rewardedAd->show([](const platform::services::Reward& reward) {
        plog::debug("Rewarded ad rewarded the user. Type: {}, amount: {}.", reward.type, reward.amount);
    });
}

// Chosen over the interstitial overload by the argument's type. Closing and failing to open both
// lead back to `LoadRewardedAd()`.
void ADMOB::RegisterEventHandlers(platform::services::RewardedAd& ad) {
    ad.paid += [](std::int64_t value, const std::string& currency) { plog::debug("Rewarded ad paid {} {}.", value, currency); };
    ad.impression_recorded += [] { plog::debug("Rewarded ad recorded an impression."); };
    ad.clicked += [] { plog::debug("Rewarded ad was clicked."); };
    ad.full_screen_opened += [] { plog::debug("Rewarded ad full screen content opened."); };
    ad.full_screen_closed += lifeline_.guard([this] {
        plog::debug("Rewarded ad full screen content closed.");
        LoadRewardedAd();
    });
    ad.failed_to_open += lifeline_.guard([this](const std::string& error) {
        plog::error("Rewarded ad failed to open full screen content with error : {}", error);
        LoadRewardedAd();
    });
}
