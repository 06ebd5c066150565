#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/sdk_call.hpp"
#include "platform/services/sdk_slot.hpp"

namespace platform::services {

/// What a successful review-flow request hands back, to be launched.
struct ReviewInfo {
    std::string flow;
};

/// The outcome of a review-flow request: error 0 and the information, or an error code.
struct ReviewFlow {
    static constexpr int no_error = 0;
    int error = no_error;
    std::optional<ReviewInfo> info;
};

using ReviewFlowCall = SdkCall<ReviewFlow>;
/// The launch's outcome (an error code) is not looked at; only its completion is.
using ReviewLaunchCall = SdkCall<int>;

/// The store's in-app review service, as reached through a client.
class ReviewService {
public:
    virtual ~ReviewService() = default;
    virtual std::shared_ptr<ReviewFlowCall> request_review_flow() = 0;
    virtual std::shared_ptr<ReviewLaunchCall> launch_review_flow(const ReviewInfo& info) = 0;
};

/// The twin for tests: every call stays pending until the test finishes it.
class ScriptedReviewService final : public ReviewService {
public:
    std::shared_ptr<ReviewFlowCall> request_review_flow() override;
    std::shared_ptr<ReviewLaunchCall> launch_review_flow(const ReviewInfo& info) override;

    std::vector<std::shared_ptr<ReviewFlowCall>> requests;
    std::vector<std::shared_ptr<ReviewLaunchCall>> launches;
    std::vector<ReviewInfo> launched;  ///< the information each launch was given
};

using Reviews = SdkSlot<ReviewService, ScriptedReviewService>;

}  // namespace platform::services
