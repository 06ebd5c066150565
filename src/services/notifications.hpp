#pragma once

#include <chrono>

#include "platform/engine/behaviour.hpp"
#include "platform/services/notify.hpp"

/// Keeps exactly one daily reminder scheduled, due one day after the last start of its screen.
class Notifications final : public platform::engine::Behaviour {
public:
    std::chrono::seconds interval = std::chrono::hours(24);

    static constexpr const char* channel_id = "channel_id";

    void on_start() override;

    /// The reminder's channel as registered.
    static platform::services::NotificationChannel channel();
    /// The reminder, due `interval` after `now` and repeating every `interval`.
    platform::services::Notification reminder(platform::services::WallClock::time_point now) const;
};
