#pragma once

#include <memory>
#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/services/ads.hpp"
#include "services/lifeline.hpp"

/// The ad manager: starts the ads SDK, puts up the banner at the bottom right and keeps one
/// interstitial and one rewarded ad loaded, loading the next as soon as one has been shown.
/// It only logs: no saved state, and a rewarded view gives nothing.
class ADMOB final : public platform::engine::Behaviour {
public:
    std::string _adUnitId_Banner;
    std::shared_ptr<platform::services::BannerView> _bannerView;
    std::string _adUnitId_Interstitial;
    std::shared_ptr<platform::services::InterstitialAd> interstitialAd;
    std::string _adUnitId_Rewarded;
    std::shared_ptr<platform::services::RewardedAd> rewardedAd;

    ADMOB();

    void on_start() override;

    void CreateBannerView();
    void DestroyAd();
    void LoadAd();
    void LoadInterstitialAd();
    void ShowAd_Interstitial();
    void LoadRewardedAd();
    void ShowRewardedAd();

    /// Whether `ShowAd_Interstitial` would show one now (the house ad stands in when not).
    bool interstitial_ready() const { return interstitialAd && interstitialAd->can_show(); }

private:
    void ListenToAdEvents();
    void RegisterEventHandlers(platform::services::InterstitialAd& ad);
    void RegisterEventHandlers(platform::services::RewardedAd& ad);
    platform::services::AdsSdk& sdk();

    services::Lifeline lifeline_;
};
