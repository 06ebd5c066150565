/*
 * Renews the reminder on each start: it clears displayed notifications, registers the channel the
 * reminder names, and schedules a reminder counted from now.
 */
#include "services/notifications.hpp"

#include "platform/engine/engine.hpp"

namespace sdk = platform::services;

sdk::NotificationChannel Notifications::channel() {
    return {.id = channel_id,
            .name = "Notifications Channel",
            .description = "Reminder notifications",
            .importance = sdk::Importance::standard};
}

sdk::Notification Notifications::reminder(sdk::WallClock::time_point now) const {
    return {.title = "Hey Come back!",
            .text = "It's time to play!",
            .large_icon = "icon_1",
            .fire_time = now + interval,
            .repeat_interval = interval};
}

void Notifications::on_start() {
    sdk::NotificationService& service = sdk::Reminders::of(engine()).get();
    service.cancel_all_displayed();
    service.register_channel(channel());
    const sdk::Notification notification = reminder(sdk::WallClock::of(engine()).now());
    const int id = service.send(notification, channel_id);
    // The first send shows whether scheduling works. Only then does `cancel_all()` clear what is
    // scheduled, this reminder and those of earlier starts, and the same one is sent again so that
    // one remains.
    if (service.status(id) == sdk::NotificationStatus::scheduled) {
        service.cancel_all();
        service.send(notification, channel_id);
    }
}
