#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/services/ads.hpp"
#include "platform/services/app_state.hpp"
#include "services/lifeline.hpp"

/// Shows an app-open ad when the player comes back to the game, while the ad it keeps loaded
/// is fresh (less than four hours old). It only logs and touches no saved state.
class AppOpenAdd final : public platform::engine::Behaviour {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    std::shared_ptr<platform::services::AppOpenAd> appOpenAd;
    std::string _adUnitId;
    std::chrono::system_clock::time_point _expireTime;

    /// The local clock the four hours are measured on (a test sets its own).
    Clock clock = [] { return std::chrono::system_clock::now(); };

    AppOpenAdd();

    bool IsAdAvailable() const;

    void on_create() override;
    void on_destroy() override;
    void on_start() override;

    void LoadAppOpenAd();
    void ShowAppOpenAd();

    static constexpr std::chrono::hours freshness{4};

private:
    void OnAppStateChanged(platform::services::AppState state);
    void RegisterEventHandlers(platform::services::AppOpenAd& ad);

    std::size_t subscription_ = 0;
    services::Lifeline lifeline_;
};
