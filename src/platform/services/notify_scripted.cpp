/*
 * Plays the notification service in memory for tests. Sending, registering and cancelling each add
 * a line to `calls`, and `send` files the reminder under a rising id without checking its channel.
 * `deliver_due` moves due reminders from `scheduled` to `delivered`, going by the time the test
 * passes in.
 */
#include <fmt/format.h>

#include "platform/services/notify.hpp"

namespace platform::services {

void ScriptedNotificationService::cancel_all_displayed() { calls.emplace_back("cancel displayed"); }

void ScriptedNotificationService::register_channel(const NotificationChannel& channel) {
    calls.push_back("register " + channel.id);
    channels.push_back(channel);
}

int ScriptedNotificationService::send(const Notification& notification, std::string_view channel) {
    const int id = next_id_++;
    calls.push_back(fmt::format("send {} on {}", id, channel));
    scheduled[id] = notification;
    return id;
}

NotificationStatus ScriptedNotificationService::status(int id) const {
    if (reported_status) return *reported_status;
    return scheduled.contains(id) ? NotificationStatus::scheduled : NotificationStatus::undetermined;
}

void ScriptedNotificationService::cancel_all() {
    calls.emplace_back("cancel all");
    scheduled.clear();
}

std::optional<WallClock::time_point> ScriptedNotificationService::next_due() const {
    std::optional<WallClock::time_point> next;
    for (const auto& [id, notification] : scheduled) {
        if (!next || notification.fire_time < *next) next = notification.fire_time;
    }
    return next;
}

void ScriptedNotificationService::deliver_due(WallClock::time_point now) {
    for (auto& [id, notification] : scheduled) {
        if (notification.fire_time > now) continue;
        delivered.push_back(notification);
        // Moves on by one interval per call, however late it is. Due at 100 s, repeating each 60 s
        // and now 250 s, it goes to 160 and is delivered again by the next call.
        if (notification.repeat_interval) notification.fire_time += *notification.repeat_interval;
    }
    // Repeating reminders stay even if still due.
    std::erase_if(scheduled, [&](const auto& entry) { return !entry.second.repeat_interval && entry.second.fire_time <= now; });
}

}  // namespace platform::services
