#pragma once

#include <deque>
#include <vector>

#include "platform/services/consent.hpp"

namespace platform::services {

class ScriptedConsentForm final : public ConsentForm {
public:
    void show(std::function<void(FormError)> on_dismissed) override {
        ++shows;
        dismissed = std::move(on_dismissed);
    }
    int shows = 0;
    std::function<void(FormError)> dismissed;  ///< of the last show
};

/// The consent SDK's twin for tests: the status is what the test sets; updates and form loads
/// wait until the test answers them, oldest first.
class ScriptedConsentSdk final : public ConsentSdk {
public:
    void update(const ConsentRequestParameters& parameters, std::function<void(FormError)> done) override {
        updates.push_back(parameters);
        pending_updates.push_back(std::move(done));
    }
    ConsentStatus status() const override { return current_status; }
    void load_form(std::function<void(std::shared_ptr<ConsentForm>, FormError)> done) override {
        ++form_loads;
        pending_forms.push_back(std::move(done));
    }

    void finish_update(FormError error = std::nullopt) {
        if (pending_updates.empty()) return;
        auto done = std::move(pending_updates.front());
        pending_updates.pop_front();
        done(std::move(error));
    }
    /// Answers the oldest form load with `form` (none for a load that finds no form).
    void finish_form_load(std::shared_ptr<ConsentForm> form, FormError error = std::nullopt) {
        if (pending_forms.empty()) return;
        auto done = std::move(pending_forms.front());
        pending_forms.pop_front();
        done(std::move(form), std::move(error));
    }

    ConsentStatus current_status = ConsentStatus::unknown;
    std::vector<ConsentRequestParameters> updates;
    std::deque<std::function<void(FormError)>> pending_updates;
    int form_loads = 0;
    std::deque<std::function<void(std::shared_ptr<ConsentForm>, FormError)>> pending_forms;
};

}  // namespace platform::services
