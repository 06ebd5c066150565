/*
 * Keeps one app open ad loaded and shows it on a return to the foreground. `on_create` subscribes
 * to app state changes and `on_destroy` ends that; `on_start` initializes the SDK, whose callback
 * requests the first ad. From then on a close or a failure to open requests the next, and a
 * successful load sets a new expiry time.
 */
#include "services/app_open_add.hpp"

#include "platform/engine/engine.hpp"
#include "platform/log/log.hpp"
#include "services/ad_requests.hpp"
#include "services/ad_units.hpp"

namespace plog = platform::log;
using platform::services::AppState;
using platform::services::AppStateNotifier;

AppOpenAdd::AppOpenAdd() : _adUnitId(services::ad_units::app_open) {}

// With an ad loaded at 10:00, `_expireTime` is 14:00: 13:59 passes and exactly 14:00 does not,
// since the comparison is strict. The null test must come before `can_show()`.
bool AppOpenAdd::IsAdAvailable() const { return appOpenAd && appOpenAd->can_show() && clock() < _expireTime; }

void AppOpenAdd::on_create() {
    subscription_ = AppStateNotifier::of(engine()).changed += [this](AppState state) { OnAppStateChanged(state); };
}

// The subscribed handler holds a plain `this` without the lifeline's guard, so it must be removed
// before the object goes.
void AppOpenAdd::on_destroy() { AppStateNotifier::of(engine()).changed.remove(subscription_); }

void AppOpenAdd::on_start() {
    platform::services::Ads::of(engine()).sdk().initialize(lifeline_.guard([this] { LoadAppOpenAd(); }));
    ShowAppOpenAd();
}

void AppOpenAdd::LoadAppOpenAd() {
    if (appOpenAd) {
        appOpenAd->destroy();
        appOpenAd.reset();
    }
    plog::debug("Loading the app open ad.");
    platform::services::Ads::of(engine()).sdk().load_app_open(
        _adUnitId, platform::services::ScreenOrientation::portrait, platform::services::AdRequest{},
        lifeline_.guard([this](std::shared_ptr<platform::services::AppOpenAd> ad, std::optional<std::string> error) {
            if (error || !ad) {
                plog::error("app open ad failed to load an ad with error : {}", error.value_or(""));
                return;
            }
            plog::debug("App open ad loaded with response : {}", services::response_text(*ad));
            // Counted from the moment the ad arrives, not from the request, and renewed with each
            // successful load.
            _expireTime = clock() + freshness;
            appOpenAd = std::move(ad);
            RegisterEventHandlers(*appOpenAd);
        }));
}

void AppOpenAdd::OnAppStateChanged(AppState state) {
    plog::debug("App State changed to : {}", platform::services::app_state_name(state));
    if (state == AppState::foreground && IsAdAvailable()) ShowAppOpenAd();
}

// Tests only that an ad is there and can be shown; its age is tested in `IsAdAvailable()`, which
// `OnAppStateChanged` asks first.
void AppOpenAdd::ShowAppOpenAd() {
    if (appOpenAd && appOpenAd->can_show()) {
        plog::debug("Showing app open ad.");
        appOpenAd->show();
    } else {
        plog::error("App open ad is not ready yet.");
    }
}

void AppOpenAdd::RegisterEventHandlers(platform::services::AppOpenAd& ad) {
    ad.paid += [](std::int64_t value, const std::string& currency) { plog::debug("App open ad paid {} {}.", value, currency); };
    ad.impression_recorded += [] { plog::debug("App open ad recorded an impression."); };
    ad.clicked += [] { plog::debug("App open ad was clicked."); };
    ad.full_screen_opened += [] { plog::debug("App open ad full screen content opened."); };
    ad.full_screen_closed += lifeline_.guard([this] {
        plog::debug("App open ad full screen content closed.");
        LoadAppOpenAd();
    });
    ad.failed_to_open += lifeline_.guard([this](const std::string& error) {
        plog::error("App open ad failed to open full screen content with error : {}", error);
        LoadAppOpenAd();
    });
}
