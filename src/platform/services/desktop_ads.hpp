#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/services/ad_stage.hpp"
#include "platform/services/ads.hpp"

namespace platform::engine {
class Engine;
}

namespace platform::services {

class ServiceFile;

/// The desktop's ads SDK: house ads of the game's own, never from the network. Starting takes
/// a moment and a load half a second of real time, answered between frames; a loaded banner
/// shows on the stage at the bottom right, an interstitial or app-open ad full screen with its
/// close button after 3 s, a rewarded ad after a 5 s countdown that ends with the reward.
/// Nothing shows before the consent question has been answered (its answer in the services
/// file): a loaded banner waits for it, a full-screen ad fails to open. The developer setting
/// "ads.fail_loads" = "1" in the services file makes every load fail.
class DesktopAdsSdk final : public AdsSdk {
public:
    DesktopAdsSdk(engine::Engine& engine, ServiceFile& file, std::shared_ptr<AdStage> stage);
    ~DesktopAdsSdk() override;

    void initialize(std::function<void()> completed) override;
    std::shared_ptr<BannerView> create_banner(std::string_view unit_id, AdSize size, AdPosition position) override;
    void load_interstitial(std::string_view unit_id, const AdRequest& request, LoadCallback<InterstitialAd> done) override;
    void load_rewarded(std::string_view unit_id, const AdRequest& request, LoadCallback<RewardedAd> done) override;
    void load_app_open(std::string_view unit_id, ScreenOrientation orientation, const AdRequest& request,
                       LoadCallback<AppOpenAd> done) override;

    static constexpr double start_seconds = 0.1;
    static constexpr double load_seconds = 0.5;
    static constexpr double interstitial_close_seconds = 3.0;
    static constexpr double rewarded_seconds = 5.0;
    static constexpr const char* fail_loads_key = "ads.fail_loads";
    static constexpr const char* no_fill_error = "Code: 3, Message: No fill (loads fail by the developer setting)";

    struct Shared;

private:
    template <typename AdType, typename Desktop>
    void load(std::string_view unit_id, LoadCallback<AdType> done, FullScreenKind kind);

    std::shared_ptr<Shared> shared_;
};

}  // namespace platform::services
