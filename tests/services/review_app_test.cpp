/*
 * Checks the launch counter that decides when a store review is requested, and the routine that
 * then runs the review flow. Each `start` loads the menu screen again over the same store, which
 * stands for another launch of the game. Requests and launches stay open until a test finishes
 * them, so every stage of the routine can be looked at on its own.
 */
#include <gtest/gtest.h>

#include "app/build_settings.hpp"
#include "platform/services/links.hpp"
#include "platform/services/review.hpp"
#include "platform/store/store.hpp"
#include "services/review_app.hpp"
#include "support/harness.hpp"

using platform::services::ReviewFlow;
using platform::services::ReviewInfo;

namespace {

struct ReviewFixture {
    test_support::Harness harness;
    platform::services::ScriptedReviewService* reviews = nullptr;
    Review_APP* review = nullptr;

    ReviewFixture() {
        auto scripted = std::make_unique<platform::services::ScriptedReviewService>();
        reviews = scripted.get();
        platform::services::Reviews::of(harness.engine).use(std::move(scripted));
        // The screen is registered once and built anew at each load, so `review` points to the
        // behaviour of the latest start.
        harness.engine.register_screen("menu", [this](platform::engine::Screen& screen) {
            review = &screen.root().add_child("Review_APP").add<Review_APP>();
        });
    }
    /// One start of the screen holding the review behaviour.
    void start() {
        harness.load("menu");
        harness.frames(1);
    }
};

}  // namespace

TEST(ReviewApp, CountsFromTwoAndRequestsTheReviewOnTheThirdStartOnly) {
    ReviewFixture f;
    struct Start {
        int stored;
        std::size_t requests;
    };
    // With nothing stored the first start writes 2, so the third start writes 4, the one count
    // that triggers a request. Later starts go on counting while the number of requests stays at
    // 1.
    for (const Start expected : {Start{2, 0}, Start{3, 0}, Start{4, 1}, Start{5, 1}, Start{6, 1}}) {
        f.start();
        EXPECT_EQ(f.harness.store.get_int("TimesLaunched"), expected.stored);
        EXPECT_EQ(f.review->launchCount, expected.stored);
        EXPECT_EQ(f.reviews->requests.size(), expected.requests) << "start storing " << expected.stored;
        EXPECT_EQ(f.harness.store.pending(), 0u) << "saved at once";
    }
}

TEST(ReviewApp, ASuccessfulRequestLaunchesTheFlowWithItsInformationThenLetsItGo) {
    ReviewFixture f;
    // This start raises the stored 3 to 4 and so makes the request.
    f.harness.store.set_int("TimesLaunched", 3);
    f.start();
    ASSERT_EQ(f.reviews->requests.size(), 1u);
    f.harness.frames(3);
    EXPECT_TRUE(f.reviews->launches.empty()) << "the routine waits for the request";
    f.reviews->requests[0]->finish(ReviewFlow{.info = ReviewInfo{"flow 7"}});
    // The routine resumes in a frame, so the result of a finished request or launch shows only
    // after one has run.
    f.harness.frames(1);
    ASSERT_EQ(f.reviews->launched.size(), 1u);
    EXPECT_EQ(f.reviews->launched[0].flow, "flow 7");
    EXPECT_TRUE(f.review->_playReviewInfo.has_value()) << "held while the flow runs";
    f.reviews->launches[0]->finish(0);
    f.harness.frames(1);
    EXPECT_FALSE(f.review->_playReviewInfo.has_value());
}

TEST(ReviewApp, AFailedRequestEndsQuietlyAndIsNotRetried) {
    ReviewFixture f;
    f.harness.store.set_int("TimesLaunched", 3);
    f.start();
    f.reviews->requests[0]->finish(ReviewFlow{.error = 2});
    f.harness.frames(2);
    EXPECT_TRUE(f.reviews->launches.empty());
    EXPECT_TRUE(f.harness.log.lines().empty());
    // The count moves on to 5 here, past the one value that asks, so a failed request is not made
    // again.
    f.start();
    EXPECT_EQ(f.reviews->requests.size(), 1u);
}

TEST(ReviewApp, ACountAtTheIntLimitStaysThereAndNeverComesRoundToFour) {
    ReviewFixture f;
    // Adding one to this value would overflow, so the count is held at the limit. A count that
    // wrapped round to negative numbers could climb back to 4 and ask again.
    f.harness.store.set_int("TimesLaunched", INT32_MAX);
    f.start();
    EXPECT_EQ(f.harness.store.get_int("TimesLaunched"), INT32_MAX);
    EXPECT_TRUE(f.reviews->requests.empty());
}

TEST(ReviewApp, RateAppOpensTheGamesStorePage) {
    ReviewFixture f;
    auto opener = std::make_unique<platform::services::ScriptedLinkOpener>("https://store.example");
    auto* links = opener.get();
    platform::services::Links::of(f.harness.engine).use_opener(std::move(opener));
    f.start();
    f.review->RateApp();
    const std::string id{build_settings::app_store_id};
    ASSERT_EQ(links->requested.size(), 1u);
    EXPECT_EQ(links->requested[0], "market://details?id=" + id);
    EXPECT_EQ(links->opened[0], "https://store.example/store/apps/details?id=" + id);
}
