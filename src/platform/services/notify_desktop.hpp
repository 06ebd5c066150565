#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/child_processes.hpp"
#include "platform/services/notify.hpp"
#include "platform/services/service_file.hpp"

namespace platform::services {

/// Puts one notification on the desktop, or does nothing when no one can show it.
class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void raise(const std::string& title, const std::string& text) = 0;
};

/// Through the freedesktop notification service on the session bus, with `gdbus` started as
/// a program (never through a shell). When no service answers, or gdbus is not installed,
/// nothing shows (one debug line).
class FreedesktopNotifier final : public Notifier {
public:
    explicit FreedesktopNotifier(std::string app_name, std::string icon, std::string program = "gdbus");
    void raise(const std::string& title, const std::string& text) override;
    /// The argument vector `raise` starts.
    std::vector<std::string> command_for(const std::string& title, const std::string& text) const;

private:
    std::string app_name_;
    std::string icon_;
    std::string program_;
    ChildProcesses children_;
};

/// Keeps what would have been raised; shows nothing (tests and headless runs).
class RecordingNotifier final : public Notifier {
public:
    void raise(const std::string& title, const std::string& text) override { raised.emplace_back(title, text); }
    std::vector<std::pair<std::string, std::string>> raised;
};

/// The desktop's local notifications: channels and the schedule kept in the services' file
/// ("notify.channels", "notify.scheduled", "notify.last_id").
/// A notification due while the game runs is raised through the notifier; one whose time
/// passed while the game was closed is not raised late. A repeating one then moves on to its
/// next time; any other is delivered and leaves the schedule.
class DesktopNotificationService final : public NotificationService {
public:
    DesktopNotificationService(ServiceFile& file, WallClock::time_point started, std::unique_ptr<Notifier> notifier);

    void cancel_all_displayed() override;
    void register_channel(const NotificationChannel& channel) override;
    int send(const Notification& notification, std::string_view channel) override;
    NotificationStatus status(int id) const override;
    void cancel_all() override;
    std::optional<WallClock::time_point> next_due() const override { return next_due_; }
    void deliver_due(WallClock::time_point now) override;

    /// The ids on the schedule, in order.
    std::vector<int> scheduled_ids() const;

private:
    struct Scheduled {
        int id = 0;
        std::string channel;
        Notification notification;
    };
    void keep_schedule();

    ServiceFile& file_;
    std::vector<std::string> channels_;
    std::vector<Scheduled> schedule_;
    int last_id_ = 0;
    WallClock::time_point started_;
    std::unique_ptr<Notifier> notifier_;
    std::optional<WallClock::time_point> next_due_;
    std::set<int> displayed_;  ///< delivered this run and not cancelled
};

}  // namespace platform::services
