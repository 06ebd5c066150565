#pragma once

#include <chrono>

#include "platform/engine/engine.hpp"
#include "platform/services/ads.hpp"
#include "platform/services/app_state.hpp"
#include "platform/services/scripted_ads.hpp"
#include "services/admob.hpp"
#include "services/app_open_add.hpp"
#include "support/harness.hpp"

namespace test_support {

/// A screen holding the ad manager and the app-open behaviour over the scripted ads SDK, with
/// a local clock the test moves. Both have started; the SDK has not finished initializing.
struct AdsFixture {
    Harness harness;
    platform::services::ScriptedAdsSdk* sdk = nullptr;
    ADMOB* admob = nullptr;
    AppOpenAdd* app_open = nullptr;
    std::chrono::system_clock::time_point now{std::chrono::hours(24 * 365 * 50)};

    AdsFixture() {
        auto scripted = std::make_unique<platform::services::ScriptedAdsSdk>();
        sdk = scripted.get();
        platform::services::Ads::of(harness.engine).use(std::move(scripted));
        harness.fixture([this](platform::engine::Screen& screen) {
            admob = &screen.root().add_child("ADMOB").add<ADMOB>();
            app_open = &screen.root().add_child("AppOpenAdd").add<AppOpenAdd>();
            app_open->clock = [this] { return now; };
        });
        harness.frames(1);
    }

    /// The SDK is ready: the banner goes up and the three full-screen loads start.
    void ready() { sdk->complete_initialization(); }
    platform::services::ScriptedBanner& banner() { return *sdk->banners.back(); }
    void app_state(platform::services::AppState state) {
        platform::services::AppStateNotifier::of(harness.engine).set(state);
    }
    const std::vector<platform::log::Line>& lines() const { return harness.log.lines(); }
};

}  // namespace test_support
