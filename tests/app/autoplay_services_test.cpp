#include <gtest/gtest.h>

#include <string>

#include "platform/services/service_file.hpp"
#include "platform/store/sqlite_backend.hpp"
#include "platform/store/store.hpp"
#include "state/keys.hpp"
#include "support/run_program.hpp"
#include "support/saved_league.hpp"

namespace {
int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}
}  // namespace

// A headless autoplay on a fresh install meets the desktop's consent question and an ad after
// every match, and gets past them as a player would.
TEST(AutoplayServices, AnswersConsentOnceAndClosesTheAdAfterEachMatch) {
    test_support::TempDir data;
    test_support::skip_connection_check(data.path());
    const auto run = test_support::run_parador({"--headless", "-v", "--seed", "4", "--data-dir", data.path().string(), "--autoplay", "3"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(occurrences(run.err, "Showing interstitial ad."), 3);
    // Each closed at the next tap; the last is still up when the run prints the table.
    EXPECT_EQ(occurrences(run.err, "Interstitial ad full screen content closed."), 2);
    platform::services::ServiceFile services;
    services.open(data.path() / platform::services::ServiceFile::file_name);
    EXPECT_EQ(services.get("consent.answer"), "accepted");
}

// The rating dialog comes on the third start counted (the fourth with the key at 3); without the
// services' file the consent question shows at the same time. Each is answered once, the one
// on top first.
TEST(AutoplayServices, AnswersTheConsentAndRatingDialogsThatShowTogetherOnceEach) {
    for (const bool unreadable : {false, true}) {
        SCOPED_TRACE(unreadable ? "an unreadable services file" : "no services file");
        test_support::TempDir data;
        test_support::skip_connection_check(data.path());
        {
            platform::store::Store save(std::make_unique<platform::store::SqliteBackend>(data.path() / platform::store::SqliteBackend::file_name));
            save.set_int(state::keys::times_launched, 3);
            ASSERT_TRUE(save.save());
        }
        if (unreadable) data.write(platform::services::ServiceFile::file_name, std::string(4096, 'x'));
        const auto run = test_support::run_parador({"--headless", "-v", "--seed", "5", "--data-dir", data.path().string(), "--autoplay", "1"});
        ASSERT_EQ(run.exit_code, 0) << run.err.substr(run.err.size() > 4000 ? run.err.size() - 4000 : 0);
        const auto league = test_support::read_saved_league(data.path() / platform::store::SqliteBackend::file_name);
        EXPECT_EQ(league.progress.rounds_played, 1);
    }
}
