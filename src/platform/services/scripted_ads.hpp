#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/ads.hpp"

namespace platform::services {

/// An ad of the scripted SDK: it records what the game did with it; a test raises its events.
template <typename Base>
class ScriptedAd : public Base {
public:
    std::optional<std::string> response_info() const override { return response; }
    void destroy() override { destroyed = true; }

    std::optional<std::string> response;
    bool destroyed = false;
};

class ScriptedBanner final : public ScriptedAd<BannerView> {
public:
    ScriptedBanner(std::string unit, AdSize size, AdPosition position) : unit_id(std::move(unit)), size(size), position(position) {}
    void load(const AdRequest& request) override { loads.push_back(request); }

    std::string unit_id;
    AdSize size;
    AdPosition position;
    std::vector<AdRequest> loads;
};

template <typename Base>
class ScriptedFullScreenAd : public ScriptedAd<Base> {
public:
    bool can_show() const override { return showable && !this->destroyed; }
    bool showable = true;
    int shows = 0;
};

class ScriptedInterstitial final : public ScriptedFullScreenAd<InterstitialAd> {
public:
    void show() override { ++shows; }
};

class ScriptedAppOpenAd final : public ScriptedFullScreenAd<AppOpenAd> {
public:
    void show() override { ++shows; }
};

class ScriptedRewardedAd final : public ScriptedFullScreenAd<RewardedAd> {
public:
    void show(std::function<void(const Reward&)> on_reward) override {
        ++shows;
        rewarded = std::move(on_reward);
    }
    std::function<void(const Reward&)> rewarded;  ///< the reward callback of the last show
};

/// The loads of one format waiting for the test's answer, oldest first.
template <typename AdType, typename Scripted>
class ScriptedLoads {
public:
    struct Request {
        std::string unit_id;
        AdRequest request;
        ScreenOrientation orientation = ScreenOrientation::portrait;
        LoadCallback<AdType> done;
    };

    void add(Request request) {
        ++count;
        pending.push_back(std::move(request));
    }
    /// Answers the oldest load with an ad whose response text is `response`.
    std::shared_ptr<Scripted> succeed(std::optional<std::string> response = "scripted response") {
        auto ad = std::make_shared<Scripted>();
        ad->response = std::move(response);
        answer(ad, std::nullopt);
        return ad;
    }
    /// Answers the oldest load with an error and no ad.
    void fail(std::string error) { answer(nullptr, std::move(error)); }
    /// Answers the oldest load with neither an ad nor an error.
    void answer_nothing() { answer(nullptr, std::nullopt); }

    std::deque<Request> pending;
    int count = 0;  ///< loads asked for, answered or not

private:
    void answer(std::shared_ptr<AdType> ad, std::optional<std::string> error) {
        if (pending.empty()) return;
        Request request = std::move(pending.front());
        pending.pop_front();
        request.done(std::move(ad), std::move(error));
    }
};

/// The ads SDK's twin for tests: nothing happens until the test answers. Initializations
/// wait in `pending_initializations`, loads in the per-format queues; banners are kept.
class ScriptedAdsSdk final : public AdsSdk {
public:
    void initialize(std::function<void()> completed) override {
        ++initialize_calls;
        pending_initializations.push_back(std::move(completed));
    }
    std::shared_ptr<BannerView> create_banner(std::string_view unit_id, AdSize size, AdPosition position) override {
        banners.push_back(std::make_shared<ScriptedBanner>(std::string(unit_id), size, position));
        return banners.back();
    }
    void load_interstitial(std::string_view unit_id, const AdRequest& request, LoadCallback<InterstitialAd> done) override {
        interstitials.add({std::string(unit_id), request, ScreenOrientation::portrait, std::move(done)});
    }
    void load_rewarded(std::string_view unit_id, const AdRequest& request, LoadCallback<RewardedAd> done) override {
        rewarded.add({std::string(unit_id), request, ScreenOrientation::portrait, std::move(done)});
    }
    void load_app_open(std::string_view unit_id, ScreenOrientation orientation, const AdRequest& request,
                       LoadCallback<AppOpenAd> done) override {
        app_open.add({std::string(unit_id), request, orientation, std::move(done)});
    }

    /// Runs every completion waiting, as the SDK does once it is ready.
    void complete_initialization() {
        auto waiting = std::move(pending_initializations);
        pending_initializations.clear();
        for (auto& completed : waiting) completed();
    }

    int initialize_calls = 0;
    std::vector<std::function<void()>> pending_initializations;
    std::vector<std::shared_ptr<ScriptedBanner>> banners;
    ScriptedLoads<InterstitialAd, ScriptedInterstitial> interstitials;
    ScriptedLoads<RewardedAd, ScriptedRewardedAd> rewarded;
    ScriptedLoads<AppOpenAd, ScriptedAppOpenAd> app_open;
};

}  // namespace platform::services
