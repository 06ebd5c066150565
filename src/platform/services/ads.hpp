#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/services/event.hpp"

namespace platform::engine {
class Engine;
}

namespace platform::services {

/// An ad request: the default one, with its keyword set.
struct AdRequest {
    std::set<std::string> keywords;
};

/// A banner's size in density-independent pixels; `banner()` is the standard 320 by 50.
struct AdSize {
    int width = 320;
    int height = 50;
    static constexpr AdSize banner() { return {320, 50}; }
};

enum class AdPosition { top, bottom, bottom_right };
enum class ScreenOrientation { portrait, landscape };

/// What a rewarded ad hands its viewer.
struct Reward {
    std::string type;
    double amount = 0.0;
};

/// What every ad of the SDK has: where it came from (as text, possibly absent), its end, and
/// the events the SDK raises on it.
class Ad {
public:
    virtual ~Ad() = default;
    virtual std::optional<std::string> response_info() const = 0;
    virtual void destroy() = 0;

    Event<std::int64_t, std::string> paid;  ///< value (in micros) and currency code
    Event<> impression_recorded;
    Event<> clicked;
    Event<> full_screen_opened;
    Event<> full_screen_closed;
};

/// A banner view: shown by the SDK once it has loaded an ad, until destroyed.
class BannerView : public Ad {
public:
    virtual void load(const AdRequest& request) = 0;

    Event<> loaded;
    Event<std::string> failed_to_load;  ///< the load error's text
};

/// An interstitial, rewarded or app-open ad: one showing each, then it is spent.
class FullScreenAd : public Ad {
public:
    virtual bool can_show() const = 0;

    Event<std::string> failed_to_open;  ///< the ad error's text
};

class InterstitialAd : public FullScreenAd {
public:
    virtual void show() = 0;
};

class RewardedAd : public FullScreenAd {
public:
    /// Shows the ad; `rewarded` runs when the viewer has earned the reward.
    virtual void show(std::function<void(const Reward&)> rewarded) = 0;
};

class AppOpenAd : public FullScreenAd {
public:
    virtual void show() = 0;
};

/// A load's answer: the ad or none, and a load error's text or none.
template <typename AdType>
using LoadCallback = std::function<void(std::shared_ptr<AdType> ad, std::optional<std::string> error)>;

/// The mobile ads SDK as the game uses it. Callbacks and events arrive later, on the main
/// thread, between frames.
class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    /// Starts the SDK (each caller may ask; it starts once); `completed` runs when it is ready.
    virtual void initialize(std::function<void()> completed) = 0;
    virtual std::shared_ptr<BannerView> create_banner(std::string_view unit_id, AdSize size, AdPosition position) = 0;
    virtual void load_interstitial(std::string_view unit_id, const AdRequest& request, LoadCallback<InterstitialAd> done) = 0;
    virtual void load_rewarded(std::string_view unit_id, const AdRequest& request, LoadCallback<RewardedAd> done) = 0;
    virtual void load_app_open(std::string_view unit_id, ScreenOrientation orientation, const AdRequest& request,
                               LoadCallback<AppOpenAd> done) = 0;
};

/// The engine's ads SDK (`Ads::of(engine).sdk()`): a scripted one that loads nothing until a
/// test says so, unless the app hands it the desktop's.
class Ads {
public:
    Ads();
    static Ads& of(engine::Engine& engine);

    void use(std::unique_ptr<AdsSdk> sdk) { sdk_ = std::move(sdk); }
    AdsSdk& sdk() { return *sdk_; }

private:
    std::unique_ptr<AdsSdk> sdk_;
};

}  // namespace platform::services
