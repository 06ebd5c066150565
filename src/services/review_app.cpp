/*
 * Keeps a stored count of starts and, when it hits the review count, runs a coroutine that
 * requests a review flow, waits for it and launches it.
 */
#include "services/review_app.hpp"

#include "app/build_settings.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/store.hpp"
#include "platform/services/links.hpp"
#include "state/keys.hpp"

namespace {
/// The start count on which the review is requested.
constexpr std::int32_t review_on_count = 4;
}  // namespace

void Review_APP::on_start() {
    auto& store = engine().store();
    // A count of 0 is seeded with 1 and raised again below, so the first start stores 2, the
    // second 3 and the third 4.
    if (store.get_int(state::keys::times_launched) == 0) {
        launchCount = 1;
        store.set_int(state::keys::times_launched, 1);
    }
    // Held at the int limit: a count that can only grow must not wrap round to 4 again.
    const std::int32_t read = store.get_int(state::keys::times_launched);
    launchCount = read == INT32_MAX ? read : read + 1;
    store.set_int(state::keys::times_launched, launchCount);
    if (launchCount == review_on_count) start_routine(RequestReviews());
    store.save();
}

platform::engine::Routine Review_APP::RequestReviews() {
    _reviewManager = &platform::services::Reviews::of(engine()).get();
    const auto request = _reviewManager->request_review_flow();
    co_await request;
    // Ends quietly on an error or when no info came back; the dereference in the launch call
    // relies on this check.
    if (request->result().error != platform::services::ReviewFlow::no_error || !request->result().info) co_return;
    _playReviewInfo = request->result().info;
    co_await _reviewManager->launch_review_flow(*_playReviewInfo);
    _playReviewInfo.reset();
}

void Review_APP::RateApp() {
    platform::services::Links::of(engine()).open("market://details?id=" + std::string(build_settings::app_store_id));
}
