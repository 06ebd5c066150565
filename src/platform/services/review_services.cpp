#include "platform/services/review.hpp"
#include "platform/services/review_desktop.hpp"

namespace platform::services {

std::shared_ptr<ReviewFlowCall> ScriptedReviewService::request_review_flow() {
    return requests.emplace_back(std::make_shared<ReviewFlowCall>());
}

std::shared_ptr<ReviewLaunchCall> ScriptedReviewService::launch_review_flow(const ReviewInfo& info) {
    launched.push_back(info);
    return launches.emplace_back(std::make_shared<ReviewLaunchCall>());
}

namespace {
constexpr const char* stars_key = "review.stars";
}

DesktopReviewService::DesktopReviewService(ServiceFile& file, RatingDialog dialog) : file_(file), dialog_(std::move(dialog)) {}

std::shared_ptr<ReviewFlowCall> DesktopReviewService::request_review_flow() {
    auto call = std::make_shared<ReviewFlowCall>();
    call->finish(ReviewFlow{.info = ReviewInfo{"desktop rating"}});
    return call;
}

std::shared_ptr<ReviewLaunchCall> DesktopReviewService::launch_review_flow(const ReviewInfo&) {
    auto call = std::make_shared<ReviewLaunchCall>();
    if (prompted() || !dialog_) {
        call->finish(0);
        return call;
    }
    // Marked before it shows: a game closed over the dialog does not ask again.
    file_.set(stars_key, "0");
    dialog_([this, call](int stars) {
        if (stars > 0) file_.set(stars_key, std::to_string(stars));
        call->finish(0);
    });
    return call;
}

bool DesktopReviewService::prompted() const { return file_.get(stars_key).has_value(); }

int DesktopReviewService::stars() const {
    const auto kept = file_.get(stars_key);
    return kept && kept->size() == 1 && (*kept)[0] >= '1' && (*kept)[0] <= '5' ? (*kept)[0] - '0' : 0;
}

}  // namespace platform::services
