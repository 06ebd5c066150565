#pragma once

#include <functional>
#include <memory>

#include "platform/services/consent.hpp"
#include "platform/services/deferred_calls.hpp"

namespace platform::engine {
class Engine;
}

namespace platform::services {

class ServiceFile;

/// Where the desktop consent form is drawn: a dialog with Accept and Decline, built above the
/// platform. `answered` runs with the player's choice once the dialog is closed.
class ConsentStage {
public:
    virtual ~ConsentStage() = default;
    virtual void show_consent(std::function<void(bool accepted)> answered) = 0;
};

/// The desktop's consent SDK: consent is required until the player has answered once; the
/// answer ("accepted" or "declined") is kept under "consent.answer" in the services file, and
/// the status is then obtained. Updates and form loads answer in a later frame.
class DesktopConsentSdk final : public ConsentSdk {
public:
    DesktopConsentSdk(engine::Engine& engine, ServiceFile& file, std::shared_ptr<ConsentStage> stage);

    void update(const ConsentRequestParameters& parameters, std::function<void(FormError)> done) override;
    ConsentStatus status() const override;
    void load_form(std::function<void(std::shared_ptr<ConsentForm>, FormError)> done) override;

    static constexpr const char* answer_key = "consent.answer";

private:
    DeferredCalls calls_;
    ServiceFile& file_;
    std::shared_ptr<ConsentStage> stage_;
    bool updated_ = false;  ///< the status stays unknown until the first update
};

}  // namespace platform::services
