#pragma once

#include <functional>

#include "platform/services/review.hpp"
#include "platform/services/service_file.hpp"

namespace platform::services {

/// Asks the player for a rating; `answered` gets 1 to 5 stars, or 0 for "Not now" (and when
/// the dialog goes with its screen).
using RatingDialog = std::function<void(std::function<void(int stars)> answered)>;

/// The desktop's review service: every request succeeds; the first launch shows the rating
/// dialog and any later one finishes at once without it, as a store's quota would. Whether
/// it was shown, and the stars given, are kept in the services' file ("review.stars").
class DesktopReviewService final : public ReviewService {
public:
    DesktopReviewService(ServiceFile& file, RatingDialog dialog);

    std::shared_ptr<ReviewFlowCall> request_review_flow() override;
    std::shared_ptr<ReviewLaunchCall> launch_review_flow(const ReviewInfo& info) override;

    bool prompted() const;
    /// The stars given, 0 when none were.
    int stars() const;

private:
    ServiceFile& file_;
    RatingDialog dialog_;
};

}  // namespace platform::services
