/*
 * Answers the consent interface from one key in the services file. An update only marks the status
 * as known; after that each status call reads the file again, so an answer written by the form
 * counts at once, without another update.
 */
#include "platform/services/desktop_consent.hpp"

#include "platform/services/service_file.hpp"

namespace platform::services {

namespace {

class DesktopConsentForm final : public ConsentForm {
public:
    DesktopConsentForm(ServiceFile& file, std::shared_ptr<ConsentStage> stage) : file_(file), stage_(std::move(stage)) {}

    void show(std::function<void(FormError)> dismissed) override {
        // The callback holds the file and the caller's function, not the form, so the form may be
        // released while the dialog is open. The answer is stored before `dismissed` runs, so a
        // handler that asks for the status there already sees it.
        stage_->show_consent([&file = file_, dismissed = std::move(dismissed)](bool accepted) {
            file.set(DesktopConsentSdk::answer_key, accepted ? "accepted" : "declined");
            if (dismissed) dismissed(std::nullopt);
        });
    }

private:
    ServiceFile& file_;
    std::shared_ptr<ConsentStage> stage_;
};

}  // namespace

DesktopConsentSdk::DesktopConsentSdk(engine::Engine& engine, ServiceFile& file, std::shared_ptr<ConsentStage> stage)
    : calls_(engine, "SDK_Consentimento"), file_(file), stage_(std::move(stage)) {}

void DesktopConsentSdk::update(const ConsentRequestParameters&, std::function<void(FormError)> done) {
    calls_.later(0.0, [this, done = std::move(done)] {
        updated_ = true;
        done(std::nullopt);
    });
}

ConsentStatus DesktopConsentSdk::status() const {
    if (!updated_) return ConsentStatus::unknown;
    // Any stored answer counts, "declined" too: obtained means the player was asked, not that they
    // agreed.
    return file_.get(answer_key) ? ConsentStatus::obtained : ConsentStatus::required;
}

void DesktopConsentSdk::load_form(std::function<void(std::shared_ptr<ConsentForm>, FormError)> done) {
    calls_.later(0.0, [this, done = std::move(done)] { done(std::make_shared<DesktopConsentForm>(file_, stage_), std::nullopt); });
}

}  // namespace platform::services
