/*
 * Runs the consent flow as a chain of callbacks: a successful update that finds consent required
 * loads the form, and a loaded form is shown at once.
 */
#include "services/ump.hpp"

#include "platform/engine/engine.hpp"

using platform::services::ConsentStatus;
using platform::services::FormError;

platform::services::ConsentSdk& UMP::sdk() { return platform::services::Consent::of(engine()).sdk(); }

void UMP::UpdateConsentInformation() {
    const platform::services::ConsentRequestParameters parameters{.tag_for_under_age_of_consent = false};
    sdk().update(parameters, lifeline_.guard([this](FormError error) {
        if (!error && sdk().status() == ConsentStatus::required) LoadConsentForm();
    }));
}

void UMP::LoadConsentForm() {
    sdk().load_form(lifeline_.guard([this](std::shared_ptr<platform::services::ConsentForm> form, FormError) {
        if (!form) return;
        // Held in a member so that the form stays alive after this callback returns.
        consentForm = std::move(form);
        ShowConsentForm();
    }));
}

void UMP::ShowConsentForm() {
    if (!consentForm) return;
    consentForm->show([](FormError) {});
}
