#pragma once

#include <memory>

#include "platform/engine/behaviour.hpp"
#include "platform/services/consent.hpp"
#include "services/lifeline.hpp"

/// Asks for advertising consent when its screen loads: refreshes the consent information and,
/// only when consent is required, loads the form and shows it. Nothing reads the answer here,
/// nothing is logged or saved: the SDKs keep it.
class UMP final : public platform::engine::Behaviour {
public:
    std::shared_ptr<platform::services::ConsentForm> consentForm;

    void on_start() override { UpdateConsentInformation(); }

    void UpdateConsentInformation();
    void LoadConsentForm();
    void ShowConsentForm();

private:
    platform::services::ConsentSdk& sdk();

    services::Lifeline lifeline_;
};
