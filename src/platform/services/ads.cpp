/*
 * Starts each `Ads` with the scripted SDK, so `sdk()` has one before `use`.
 */
#include "platform/services/ads.hpp"

#include "platform/engine/engine.hpp"
#include "platform/services/scripted_ads.hpp"

namespace platform::services {

Ads::Ads() : sdk_(std::make_unique<ScriptedAdsSdk>()) {}

Ads& Ads::of(engine::Engine& engine) { return engine.service<Ads>(); }

}  // namespace platform::services
