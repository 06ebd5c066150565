/*
 * Starts each `Consent` with the scripted SDK, so `sdk()` has one to return before `use` replaces
 * it.
 */
#include "platform/services/consent.hpp"

#include "platform/engine/engine.hpp"
#include "platform/services/scripted_consent.hpp"

namespace platform::services {

Consent::Consent() : sdk_(std::make_unique<ScriptedConsentSdk>()) {}

Consent& Consent::of(engine::Engine& engine) { return engine.service<Consent>(); }

}  // namespace platform::services
