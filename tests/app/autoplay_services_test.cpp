#include <gtest/gtest.h>

#include <string>

#include "platform/services/service_file.hpp"
#include "support/run_program.hpp"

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
