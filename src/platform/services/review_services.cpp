/*
 * Implements the review service twice: a scripted one that keeps its calls unfinished for the
 * test, and a desktop one whose state lives in two keys of the services' file. A desktop launch
 * marks the ask due and passes the dialog two callbacks; showing it clears the mark and stores 0
 * stars, and a rating then replaces that 0.
 */
#include "platform/services/review.hpp"
#include "platform/services/review_desktop.hpp"

namespace platform::services {

std::shared_ptr<ReviewFlowCall> ScriptedReviewService::request_review_flow() {
    // The list and the caller share one call, so finishing it from the list reaches the caller.
    return requests.emplace_back(std::make_shared<ReviewFlowCall>());
}

std::shared_ptr<ReviewLaunchCall> ScriptedReviewService::launch_review_flow(const ReviewInfo& info) {
    launched.push_back(info);
    return launches.emplace_back(std::make_shared<ReviewLaunchCall>());
}

namespace {
constexpr const char* stars_key = "review.stars";
constexpr const char* due_key = "review.due";
}  // namespace

DesktopReviewService::DesktopReviewService(ServiceFile& file, RatingDialog dialog) : file_(file), dialog_(std::move(dialog)) {
    // Takes up an ask left unshown by an earlier run; that run's launch call is gone, hence the
    // null.
    if (due() && dialog_) ask(nullptr);
}

std::shared_ptr<ReviewFlowCall> DesktopReviewService::request_review_flow() {
    auto call = std::make_shared<ReviewFlowCall>();
    call->finish(ReviewFlow{.info = ReviewInfo{"desktop rating"}});
    return call;
}

std::shared_ptr<ReviewLaunchCall> DesktopReviewService::launch_review_flow(const ReviewInfo&) {
    auto call = std::make_shared<ReviewLaunchCall>();
    // `due` also stops a second launch from asking again while the first still waits for its
    // dialog.
    if (prompted() || due() || !dialog_) {
        call->finish(0);
        return call;
    }
    // Set before asking, so that a dialog showing at once finds the mark in place and clears it.
    file_.set(due_key, "1");
    ask(call);
    return call;
}

void DesktopReviewService::ask(std::shared_ptr<ReviewLaunchCall> launch) {
    // Both callbacks hold `this`, so the service must outlive them.
    dialog_({.shown =
                 [this] {
                     // Marked as it shows: a game closed over the dialog does not ask again.
                     file_.set(stars_key, "0");
                     file_.set(due_key, "0");
                 },
             .answered =
                 [this, launch](int stars) {
                     if (stars > 0) file_.set(stars_key, std::to_string(stars));
                     if (launch) launch->finish(0);
                 }});
}

// Goes by the key's presence: a stored "0" counts as prompted.
bool DesktopReviewService::prompted() const { return file_.get(stars_key).has_value(); }

bool DesktopReviewService::due() const { return file_.get(due_key) == "1" && !prompted(); }

int DesktopReviewService::stars() const {
    const auto kept = file_.get(stars_key);
    // Only a single digit from 1 to 5 is a rating; "0", "12" or a missing value reads as 0.
    return kept && kept->size() == 1 && (*kept)[0] >= '1' && (*kept)[0] <= '5' ? (*kept)[0] - '0' : 0;
}

}  // namespace platform::services
