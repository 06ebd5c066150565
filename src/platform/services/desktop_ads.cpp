/*
 * Answers ad requests with house ads drawn by an `AdStage`, after fixed delays. The SDK and the
 * ads it hands out share one state holding the delay queue, the settings file and the stage. A
 * load waits in the queue, then gives a no-fill error or an ad, depending on a setting. Showing
 * needs a stored consent answer: a banner keeps looking for it, while a full-screen ad fails to
 * open at once. Queued banner work and the stage's click and close callbacks hold their ad weakly,
 * so they do nothing once it is gone.
 */
#include "platform/services/desktop_ads.hpp"

#include <fmt/format.h>

#include "platform/engine/engine.hpp"
#include "platform/services/deferred_calls.hpp"
#include "platform/services/desktop_consent.hpp"
#include "platform/services/service_file.hpp"

namespace platform::services {

/// What the SDK and its ads share: the due work, the stage and the setting.
struct DesktopAdsSdk::Shared {
    DeferredCalls calls;
    // Held by reference, so the file must outlive the SDK and also every ad, since each ad keeps
    // this state alive.
    ServiceFile& file;
    std::shared_ptr<AdStage> stage;
    bool starting = false;
    bool ready = false;
    std::vector<std::function<void()>> waiting;
    int last_banner = 0;

    void later(double seconds, std::function<void()> run) { calls.later(seconds, std::move(run)); }
    // Read when a load is answered, not when it is requested, so a change also reaches loads
    // already waiting. Only the value "1" makes them fail.
    bool loads_fail() const { return file.get(fail_loads_key) == "1"; }
    /// No ad shows before the player has answered the consent question.
    bool consent_answered() const { return file.get(DesktopConsentSdk::answer_key).has_value(); }
};

namespace {

std::string response_for(std::string_view format, std::string_view unit_id) {
    return fmt::format("{{ AdapterClass: HouseAds, Format: {}, AdUnit: {} }}", format, unit_id);
}

class DesktopBanner final : public BannerView, public std::enable_shared_from_this<DesktopBanner> {
public:
    // The id is taken through `shared_`, because the parameter has been moved from by then;
    // `shared_` must therefore stay declared before `id_`. The first banner gets id 1.
    DesktopBanner(std::shared_ptr<DesktopAdsSdk::Shared> shared, std::string unit_id)
        : shared_(std::move(shared)), id_(++shared_->last_banner), unit_id_(std::move(unit_id)) {}

    std::optional<std::string> response_info() const override { return response_; }
    // The flag stops a load or consent look still in the queue from showing the banner later;
    // hiding covers one that is already up.
    void destroy() override {
        destroyed_ = true;
        shared_->stage->hide_banner(id_);
    }
    void load(const AdRequest&) override {
        std::weak_ptr<DesktopBanner> self = weak_from_this();
        shared_->later(DesktopAdsSdk::load_seconds, [self] {
            auto banner = self.lock();
            if (!banner || banner->destroyed_) return;
            if (banner->shared_->loads_fail()) {
                banner->failed_to_load.raise(DesktopAdsSdk::no_fill_error);
                return;
            }
            // Set before `loaded` is raised, so a handler can already read `response_info()`.
            banner->response_ = response_for("Banner", banner->unit_id_);
            banner->loaded.raise();
            banner->show_once_answered();
        });
    }

private:
    // After the player answers, the banner goes up at the first look, about a quarter of a second
    // later at most, plus a frame.
    static constexpr double consent_look_seconds = 0.25;

    /// The loaded banner goes up once the consent question has been answered.
    void show_once_answered() {
        // Checked again here because a `loaded` handler may have destroyed the banner, or it may
        // have been destroyed between two looks.
        if (destroyed_) return;
        std::weak_ptr<DesktopBanner> self = weak_from_this();
        if (!shared_->consent_answered()) {
            shared_->later(consent_look_seconds, [self] {
                if (auto banner = self.lock()) banner->show_once_answered();
            });
            return;
        }
        shared_->stage->show_banner(id_, [self] {
            if (auto shown = self.lock()) shown->clicked.raise();
        });
        impression_recorded.raise();
    }

    std::shared_ptr<DesktopAdsSdk::Shared> shared_;
    int id_;
    std::string unit_id_;
    std::optional<std::string> response_;
    bool destroyed_ = false;
};

/// An interstitial, rewarded or app-open house ad: shown once, then spent.
template <typename Base>
class DesktopFullScreen : public Base, public std::enable_shared_from_this<DesktopFullScreen<Base>> {
public:
    DesktopFullScreen(std::shared_ptr<DesktopAdsSdk::Shared> shared, FullScreenKind kind, std::string response)
        : shared_(std::move(shared)), kind_(kind), response_(std::move(response)) {}

    std::optional<std::string> response_info() const override { return response_; }
    void destroy() override { destroyed_ = true; }
    bool can_show() const override { return !destroyed_ && !shown_; }

protected:
    void present(double close_after, std::function<void()> unlocked) {
        // Marked before the checks below, so an attempt that fails to open spends the ad too:
        // `can_show()` is false afterwards and a new one must be loaded.
        shown_ = true;
        std::weak_ptr<DesktopFullScreen> self = this->weak_from_this();
        if (!shared_->consent_answered()) {
            this->failed_to_open.raise("Code: 2, Message: The consent question is not answered yet");
            return;
        }
        const bool up = shared_->stage->show_full_screen(
            kind_, close_after, std::move(unlocked),
            [self] {
                if (auto ad = self.lock()) ad->clicked.raise();
            },
            [self] {
                if (auto ad = self.lock()) ad->full_screen_closed.raise();
            });
        if (!up) {
            this->failed_to_open.raise("Code: 1, Message: Another full screen ad is showing");
            return;
        }
        // Raised only once the stage has taken the ad, so a refused one reports `failed_to_open`
        // and neither of these.
        this->full_screen_opened.raise();
        this->impression_recorded.raise();
    }

private:
    std::shared_ptr<DesktopAdsSdk::Shared> shared_;
    FullScreenKind kind_;
    std::string response_;
    bool destroyed_ = false;
    bool shown_ = false;
};

class DesktopInterstitial final : public DesktopFullScreen<InterstitialAd> {
public:
    using DesktopFullScreen::DesktopFullScreen;
    void show() override { present(DesktopAdsSdk::interstitial_close_seconds, [] {}); }
};

class DesktopAppOpenAd final : public DesktopFullScreen<AppOpenAd> {
public:
    using DesktopFullScreen::DesktopFullScreen;
    void show() override { present(DesktopAdsSdk::interstitial_close_seconds, [] {}); }
};

class DesktopRewardedAd final : public DesktopFullScreen<RewardedAd> {
public:
    using DesktopFullScreen::DesktopFullScreen;
    void show(std::function<void(const Reward&)> rewarded) override {
        // The reward is tied to the close button unlocking, not to the closing. The callback holds
        // only `rewarded`, so it does not depend on the ad object still existing.
        present(DesktopAdsSdk::rewarded_seconds, [rewarded = std::move(rewarded)] {
            if (rewarded) rewarded(Reward{.type = "support", .amount = 1.0});
        });
    }
};

const char* format_name(FullScreenKind kind) {
    switch (kind) {
        case FullScreenKind::interstitial: return "Interstitial";
        case FullScreenKind::rewarded: return "Rewarded";
        case FullScreenKind::app_open: return "AppOpen";
    }
    return "";
}

}  // namespace

DesktopAdsSdk::DesktopAdsSdk(engine::Engine& engine, ServiceFile& file, std::shared_ptr<AdStage> stage)
    : shared_(std::make_shared<Shared>(Shared{.calls = DeferredCalls(engine, "SDK_Anúncios"), .file = file, .stage = std::move(stage)})) {}

DesktopAdsSdk::~DesktopAdsSdk() = default;

void DesktopAdsSdk::initialize(std::function<void()> completed) {
    if (shared_->ready) {
        // Even when the SDK is ready the answer goes through the queue, so `completed` does not
        // run inside the caller's own call.
        shared_->later(0.0, std::move(completed));
        return;
    }
    shared_->waiting.push_back(std::move(completed));
    if (shared_->starting) return;
    shared_->starting = true;
    shared_->later(start_seconds, [shared = shared_.get()] {
        shared->ready = true;
        // The list is moved out and `ready` set before the loop: a completion that calls
        // `initialize` again is then queued as a new call and does not touch the list being
        // walked.
        auto waiting = std::move(shared->waiting);
        shared->waiting.clear();
        for (auto& done : waiting) done();
    });
}

// The size and position asked for are not used, as the stage has its own fixed banner place.
// Nothing is queued until `load` is called.
std::shared_ptr<BannerView> DesktopAdsSdk::create_banner(std::string_view unit_id, AdSize, AdPosition) {
    return std::make_shared<DesktopBanner>(shared_, std::string(unit_id));
}

// `kind` must match `Desktop`, since it alone chooses the format name in the response and what the
// stage puts up.
template <typename AdType, typename Desktop>
void DesktopAdsSdk::load(std::string_view unit_id, LoadCallback<AdType> done, FullScreenKind kind) {
    // The call waits in the shared state's own queue: it holds that state weakly, or the two
    // would keep each other alive past the SDK's end.
    shared_->later(load_seconds, [weak = std::weak_ptr<Shared>(shared_), unit = std::string(unit_id), done = std::move(done), kind] {
        const auto shared = weak.lock();
        // With the shared state gone, `done` is not called at all, neither with an ad nor with an
        // error.
        if (!shared) return;
        if (shared->loads_fail()) {
            done(nullptr, std::string(no_fill_error));
            return;
        }
        // The ad takes a strong hold of the state, so it can still reach the stage after the SDK
        // object is destroyed.
        done(std::make_shared<Desktop>(shared, kind, response_for(format_name(kind), unit)), std::nullopt);
    });
}

void DesktopAdsSdk::load_interstitial(std::string_view unit_id, const AdRequest&, LoadCallback<InterstitialAd> done) {
    load<InterstitialAd, DesktopInterstitial>(unit_id, std::move(done), FullScreenKind::interstitial);
}

void DesktopAdsSdk::load_rewarded(std::string_view unit_id, const AdRequest&, LoadCallback<RewardedAd> done) {
    load<RewardedAd, DesktopRewardedAd>(unit_id, std::move(done), FullScreenKind::rewarded);
}

void DesktopAdsSdk::load_app_open(std::string_view unit_id, ScreenOrientation, const AdRequest&, LoadCallback<AppOpenAd> done) {
    load<AppOpenAd, DesktopAppOpenAd>(unit_id, std::move(done), FullScreenKind::app_open);
}

}  // namespace platform::services
