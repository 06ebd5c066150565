#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/sdk_slot.hpp"
#include "platform/services/wall_clock.hpp"

namespace platform::services {

/// The service's scale of importance.
enum class Importance { none = 0, low = 2, standard = 3, high = 4 };
/// What a locked screen shows of a notification: nothing, that it exists (private), or all of it.
enum class LockScreenVisibility { secret = -1, private_ = 0, public_ = 1 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::none;
    std::string group;
    bool can_show_badge = false;
    bool enable_lights = false;
    bool enable_vibration = false;
    LockScreenVisibility lock_screen_visibility = LockScreenVisibility::private_;
};

struct Notification {
    std::string title;
    std::string text;
    std::string small_icon;
    std::string large_icon;
    std::string group;
    WallClock::time_point fire_time;
    std::optional<std::chrono::seconds> repeat_interval;
    bool should_auto_cancel = false;
    int number = 0;
};

enum class NotificationStatus { unavailable = -1, undetermined = 0, scheduled = 1, delivered = 2 };

/// The system's local notifications, as the game uses them.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void cancel_all_displayed() = 0;
    virtual void register_channel(const NotificationChannel& channel) = 0;
    /// Schedules the notification on the channel; returns its id.
    virtual int send(const Notification& notification, std::string_view channel) = 0;
    virtual NotificationStatus status(int id) const = 0;
    /// Cancels every notification of the app, scheduled and displayed.
    virtual void cancel_all() = 0;

    /// When the next scheduled notification is due, if any is.
    virtual std::optional<WallClock::time_point> next_due() const = 0;
    /// Shows what has fallen due by `now`; the game calls it every frame, so it must be cheap.
    virtual void deliver_due(WallClock::time_point now) = 0;
};

/// The twin for tests: a schedule in memory, with every call recorded.
class ScriptedNotificationService final : public NotificationService {
public:
    void cancel_all_displayed() override;
    void register_channel(const NotificationChannel& channel) override;
    int send(const Notification& notification, std::string_view channel) override;
    NotificationStatus status(int id) const override;
    void cancel_all() override;
    std::optional<WallClock::time_point> next_due() const override;
    void deliver_due(WallClock::time_point now) override;

    std::vector<std::string> calls;  ///< "cancel displayed", "register channel_id", "send 1 on channel_id", "status 1", "cancel all"
    std::vector<NotificationChannel> channels;
    std::map<int, Notification> scheduled;
    std::vector<Notification> delivered;
    /// The status reported for every id, when set; else scheduled ones report scheduled.
    std::optional<NotificationStatus> reported_status;

private:
    int next_id_ = 1;
};

using Reminders = SdkSlot<NotificationService, ScriptedNotificationService>;

}  // namespace platform::services
