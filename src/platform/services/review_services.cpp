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

DesktopReviewService::DesktopReviewService(ServiceDb& db, RatingDialog dialog) : db_(db), dialog_(std::move(dialog)) {
    db_.run("CREATE TABLE IF NOT EXISTS review_prompt(id INTEGER PRIMARY KEY CHECK(id = 1), stars INTEGER NOT NULL)");
}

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
    db_.run("INSERT OR IGNORE INTO review_prompt(id, stars) VALUES(1, 0)");
    dialog_([this, call](int stars) {
        if (stars > 0) db_.run("UPDATE review_prompt SET stars = ? WHERE id = 1", {std::int64_t{stars}});
        call->finish(0);
    });
    return call;
}

bool DesktopReviewService::prompted() const { return !db_.run("SELECT 1 FROM review_prompt").empty(); }

int DesktopReviewService::stars() const {
    const auto rows = db_.run("SELECT stars FROM review_prompt");
    return rows.empty() ? 0 : static_cast<int>(as_int(rows[0][0]));
}

}  // namespace platform::services
