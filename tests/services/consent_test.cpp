/*
 * Checks that the consent form is loaded and shown only when the SDK's update succeeds and says
 * consent is required. The fixture's first frame starts UMP, which asks for an update; a test sets
 * the status, finishes the update and, where a form was asked for, finishes its load. What UMP did
 * is read from the scripted SDK's counters and from a log that must stay empty.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/services/scripted_consent.hpp"
#include "services/ump.hpp"
#include "support/harness.hpp"

using platform::services::ConsentStatus;
using platform::services::ScriptedConsentForm;
using platform::services::ScriptedConsentSdk;

namespace {

struct ConsentFixture {
    test_support::Harness harness;
    ScriptedConsentSdk* sdk = nullptr;
    UMP* ump = nullptr;

    ConsentFixture() {
        auto scripted = std::make_unique<ScriptedConsentSdk>();
        sdk = scripted.get();
        platform::services::Consent::of(harness.engine).use(std::move(scripted));
        harness.fixture([this](platform::engine::Screen& screen) { ump = &screen.root().add_child("UMP").add<UMP>(); });
        // Cleared before the first frame rather than after it, so that anything UMP logs as it
        // starts still counts against the tests.
        harness.log.clear();
        harness.frames(1);
    }
};

}  // namespace

TEST(Consent, TheFormIsLoadedAndShownOnlyWhenTheUpdateSaysConsentIsRequired) {
    struct Case {
        ConsentStatus status;
        std::optional<std::string> update_error;
        bool form_loaded;
    };
    // The last case pairs a required status with an error: the error wins and no form is loaded.
    const Case cases[] = {
        {ConsentStatus::unknown, std::nullopt, false},  {ConsentStatus::not_required, std::nullopt, false},
        {ConsentStatus::required, std::nullopt, true},  {ConsentStatus::obtained, std::nullopt, false},
        {ConsentStatus::required, "offline", false},
    };
    for (const Case& c : cases) {
        ConsentFixture f;
        ASSERT_EQ(f.sdk->updates.size(), 1u);
        EXPECT_FALSE(f.sdk->updates[0].tag_for_under_age_of_consent);
        // Set before the update finishes, because UMP reads the status when the answer arrives.
        f.sdk->current_status = c.status;
        f.sdk->finish_update(c.update_error);
        EXPECT_EQ(f.sdk->form_loads, c.form_loaded ? 1 : 0) << static_cast<int>(c.status);
        if (c.form_loaded) {
            auto form = std::make_shared<ScriptedConsentForm>();
            f.sdk->finish_form_load(form, "a form error with a form");  // the form still shows
            EXPECT_EQ(form->shows, 1);
            form->dismissed(std::nullopt);
            EXPECT_EQ(f.sdk->updates.size(), 1u) << "no re-check after the dismissal";
        }
        EXPECT_TRUE(f.harness.log.lines().empty()) << "consent logs nothing";
    }
}

TEST(Consent, NoFormMeansNothingShownAndShowingBeforeALoadDoesNothing) {
    ConsentFixture f;
    f.ump->ShowConsentForm();  // bound to a control, pressed before any load
    f.sdk->current_status = ConsentStatus::required;
    f.sdk->finish_update();
    // A load that ends without a form leaves consentForm null, so there is nothing to show.
    f.sdk->finish_form_load(nullptr, "no form");
    EXPECT_EQ(f.ump->consentForm, nullptr);
    EXPECT_TRUE(f.harness.log.lines().empty());
}
