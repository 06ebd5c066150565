#pragma once

#include <functional>

#include "platform/services/review.hpp"
#include "platform/services/service_file.hpp"

namespace platform::services {

/// A rating to ask for: `shown` runs when the dialog comes up, `answered` with 1 to 5 stars, or
/// 0 for "Not now" (and when the dialog goes with its screen).
struct RatingAsk {
    std::function<void()> shown;
    std::function<void(int stars)> answered;
};

/// Asks the player for a rating when the moment comes (the drawer chooses it).
using RatingDialog = std::function<void(RatingAsk ask)>;

/// The desktop's review service: every request succeeds; the first launch hands the dialog its
/// ask, which stays due (in the services' file, "review.due") until the dialog has shown, in
/// this run or a later one; any later launch finishes at once without it, as a store's quota
/// would. Whether it was shown, and the stars given, are kept there too ("review.stars").
class DesktopReviewService final : public ReviewService {
public:
    DesktopReviewService(ServiceFile& file, RatingDialog dialog);

    std::shared_ptr<ReviewFlowCall> request_review_flow() override;
    std::shared_ptr<ReviewLaunchCall> launch_review_flow(const ReviewInfo& info) override;

    bool prompted() const;
    /// A rating asked for that has not shown yet.
    bool due() const;
    /// The stars given, 0 when none were.
    int stars() const;

private:
    /// Hands the dialog the ask; `launch` (none for an ask left from an earlier run) ends with the answer.
    void ask(std::shared_ptr<ReviewLaunchCall> launch);

    ServiceFile& file_;
    RatingDialog dialog_;
};

}  // namespace platform::services
