#include "platform/services/notify_desktop.hpp"

#include "platform/log/log.hpp"

namespace platform::services {

namespace {
std::int64_t seconds_of(WallClock::time_point when) {
    return std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch()).count();
}

/// A text as a GVariant string literal, the form gdbus reads its arguments in.
std::string variant_text(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted.push_back('\\');
        quoted.push_back(c);
    }
    return quoted + "\"";
}

/// How long a raised notification stays on the desktop, in milliseconds.
constexpr const char* shown_for_ms = "10000";
}  // namespace

FreedesktopNotifier::FreedesktopNotifier(std::string app_name, std::string icon, std::string program)
    : app_name_(std::move(app_name)), icon_(std::move(icon)), program_(std::move(program)) {}

std::vector<std::string> FreedesktopNotifier::command_for(const std::string& title, const std::string& text) const {
    return {program_, "call", "--session", "--timeout", "5", "--dest", "org.freedesktop.Notifications",
            "--object-path", "/org/freedesktop/Notifications", "--method", "org.freedesktop.Notifications.Notify",
            variant_text(app_name_), "0", variant_text(icon_), variant_text(title), variant_text(text), "[]", "{}", shown_for_ms};
}

void FreedesktopNotifier::raise(const std::string& title, const std::string& text) {
    children_.collect([](int) { log::debug("No desktop notification service answered"); });
    if (const std::string problem = children_.start(command_for(title, text)); !problem.empty()) {
        log::debug("No desktop notification shown: {} cannot start ({})", program_, problem);
    }
}

DesktopNotificationService::DesktopNotificationService(ServiceDb& db, WallClock::time_point started, std::unique_ptr<Notifier> notifier)
    : db_(db), started_(started), notifier_(std::move(notifier)) {
    db_.run("CREATE TABLE IF NOT EXISTS notify_channels(id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL, "
            "description TEXT NOT NULL, importance INTEGER NOT NULL)");
    db_.run("CREATE TABLE IF NOT EXISTS notify_scheduled(id INTEGER PRIMARY KEY AUTOINCREMENT, channel TEXT NOT NULL, "
            "title TEXT NOT NULL, body TEXT NOT NULL, large_icon TEXT NOT NULL, fire_at INTEGER NOT NULL, repeat_seconds INTEGER)");
    refresh_next_due();
}

void DesktopNotificationService::cancel_all_displayed() { displayed_.clear(); }

void DesktopNotificationService::register_channel(const NotificationChannel& channel) {
    db_.run("INSERT INTO notify_channels(id, name, description, importance) VALUES(?1, ?2, ?3, ?4) "
            "ON CONFLICT(id) DO UPDATE SET name = ?2, description = ?3, importance = ?4",
            {channel.id, channel.name, channel.description, std::int64_t{static_cast<int>(channel.importance)}});
}

int DesktopNotificationService::send(const Notification& notification, std::string_view channel) {
    if (db_.run("SELECT 1 FROM notify_channels WHERE id = ?", {std::string(channel)}).empty()) {
        log::warning("Notification \"{}\" not scheduled: no channel \"{}\" is registered", notification.title, channel);
        return 0;
    }
    const std::int64_t repeat = notification.repeat_interval ? std::int64_t{notification.repeat_interval->count()} : 0;
    const auto rows = db_.run("INSERT INTO notify_scheduled(channel, title, body, large_icon, fire_at, repeat_seconds) "
                              "VALUES(?, ?, ?, ?, ?, nullif(?, 0)) RETURNING id",
                              {std::string(channel), notification.title, notification.text, notification.large_icon,
                               seconds_of(notification.fire_time), repeat});
    refresh_next_due();
    return rows.empty() ? 0 : static_cast<int>(as_int(rows[0][0]));
}

NotificationStatus DesktopNotificationService::status(int id) const {
    if (!db_.run("SELECT 1 FROM notify_scheduled WHERE id = ?", {std::int64_t{id}}).empty()) return NotificationStatus::scheduled;
    return displayed_.contains(id) ? NotificationStatus::delivered : NotificationStatus::undetermined;
}

void DesktopNotificationService::cancel_all() {
    db_.run("DELETE FROM notify_scheduled");
    displayed_.clear();
    next_due_.reset();
}

std::vector<int> DesktopNotificationService::scheduled_ids() const {
    std::vector<int> ids;
    for (const Row& row : db_.run("SELECT id FROM notify_scheduled ORDER BY id")) ids.push_back(static_cast<int>(as_int(row[0])));
    return ids;
}

void DesktopNotificationService::refresh_next_due() {
    const auto rows = db_.run("SELECT fire_at FROM notify_scheduled ORDER BY fire_at LIMIT 1");
    next_due_.reset();
    if (!rows.empty()) next_due_ = WallClock::time_point(std::chrono::seconds(as_int(rows[0][0])));
}

void DesktopNotificationService::deliver_due(WallClock::time_point now) {
    if (!next_due_ || now < *next_due_) return;
    const std::int64_t now_seconds = seconds_of(now);
    const std::int64_t started_seconds = seconds_of(started_);
    for (const Row& row : db_.run("SELECT id, title, body, fire_at, repeat_seconds FROM notify_scheduled WHERE fire_at <= ?",
                                  {now_seconds})) {
        const std::int64_t id = as_int(row[0]);
        const std::int64_t fire_at = as_int(row[3]);
        const std::int64_t repeat = as_int(row[4]);
        if (fire_at >= started_seconds) {
            notifier_->raise(as_text(row[1]), as_text(row[2]));
            displayed_.insert(static_cast<int>(id));
        }
        if (repeat > 0) {
            const std::int64_t next = fire_at + ((now_seconds - fire_at) / repeat + 1) * repeat;
            db_.run("UPDATE notify_scheduled SET fire_at = ? WHERE id = ?", {next, id});
        } else {
            db_.run("DELETE FROM notify_scheduled WHERE id = ?", {id});
        }
    }
    refresh_next_due();
}

}  // namespace platform::services
