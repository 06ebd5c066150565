#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/behaviour.hpp"
#include "platform/services/review.hpp"

/// Counts the starts of its screen in "TimesLaunched" and, on the one start that makes it 4
/// (the third), asks the store's review service for its rating prompt. `RateApp` opens the
/// game's store page.
class Review_APP final : public platform::engine::Behaviour {
public:
    platform::services::ReviewService* _reviewManager = nullptr;
    std::optional<platform::services::ReviewInfo> _playReviewInfo;
    std::int32_t launchCount = 0;

    void on_start() override;
    void RateApp();

private:
    platform::engine::Routine RequestReviews();
};
