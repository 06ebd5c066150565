#include "platform/services/notify_desktop.hpp"

#include <algorithm>
#include <charconv>

#include "platform/log/log.hpp"
#include "platform/services/records.hpp"

namespace platform::services {

namespace {
constexpr const char* channels_key = "notify.channels";
constexpr const char* schedule_key = "notify.scheduled";
constexpr const char* last_id_key = "notify.last_id";

std::int64_t seconds_of(WallClock::time_point when) {
    return std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch()).count();
}
std::int64_t integer_of(std::string_view text) {
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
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

DesktopNotificationService::DesktopNotificationService(ServiceFile& file, WallClock::time_point started,
                                                       std::unique_ptr<Notifier> notifier)
    : file_(file), started_(started), notifier_(std::move(notifier)) {
    for (const Record& record : split_records(file_.get(channels_key).value_or(""))) channels_.push_back(record.front());
    for (const Record& record : split_records(file_.get(schedule_key).value_or(""))) {
        if (record.size() < 7) continue;  // a damaged row is dropped, not read as zeros
        Scheduled& entry = schedule_.emplace_back();
        entry.id = static_cast<int>(integer_of(record[0]));
        entry.channel = record[1];
        entry.notification.title = record[2];
        entry.notification.text = record[3];
        entry.notification.large_icon = record[4];
        entry.notification.fire_time = WallClock::time_point(std::chrono::seconds(integer_of(record[5])));
        if (const std::int64_t repeat = integer_of(record[6]); repeat > 0) entry.notification.repeat_interval = std::chrono::seconds(repeat);
    }
    last_id_ = static_cast<int>(integer_of(file_.get(last_id_key).value_or("0")));
    for (const Scheduled& entry : schedule_) last_id_ = std::max(last_id_, entry.id);
    keep_schedule();
}

void DesktopNotificationService::cancel_all_displayed() { displayed_.clear(); }

void DesktopNotificationService::register_channel(const NotificationChannel& channel) {
    std::vector<Record> kept = split_records(file_.get(channels_key).value_or(""));
    std::erase_if(kept, [&](const Record& record) { return record.front() == channel.id; });
    kept.push_back({channel.id, channel.name, channel.description, std::to_string(static_cast<int>(channel.importance))});
    file_.set(channels_key, join_records(kept));
    if (std::ranges::find(channels_, channel.id) == channels_.end()) channels_.push_back(channel.id);
}

int DesktopNotificationService::send(const Notification& notification, std::string_view channel) {
    if (std::ranges::find(channels_, channel) == channels_.end()) {
        log::warning("Notification \"{}\" not scheduled: no channel \"{}\" is registered", notification.title, channel);
        return 0;
    }
    schedule_.push_back({++last_id_, std::string(channel), notification});
    file_.set(last_id_key, std::to_string(last_id_));
    keep_schedule();
    return last_id_;
}

NotificationStatus DesktopNotificationService::status(int id) const {
    if (std::ranges::any_of(schedule_, [id](const Scheduled& entry) { return entry.id == id; })) return NotificationStatus::scheduled;
    return displayed_.contains(id) ? NotificationStatus::delivered : NotificationStatus::undetermined;
}

void DesktopNotificationService::cancel_all() {
    schedule_.clear();
    displayed_.clear();
    keep_schedule();
}

std::vector<int> DesktopNotificationService::scheduled_ids() const {
    std::vector<int> ids;
    for (const Scheduled& entry : schedule_) ids.push_back(entry.id);
    return ids;
}

void DesktopNotificationService::keep_schedule() {
    std::vector<Record> kept;
    next_due_.reset();
    for (const Scheduled& entry : schedule_) {
        const Notification& n = entry.notification;
        kept.push_back({std::to_string(entry.id), entry.channel, n.title, n.text, n.large_icon, std::to_string(seconds_of(n.fire_time)),
                        std::to_string(n.repeat_interval ? n.repeat_interval->count() : 0)});
        if (!next_due_ || n.fire_time < *next_due_) next_due_ = n.fire_time;
    }
    file_.set(schedule_key, join_records(kept));
}

void DesktopNotificationService::deliver_due(WallClock::time_point now) {
    if (!next_due_ || now < *next_due_) return;
    for (Scheduled& entry : schedule_) {
        Notification& n = entry.notification;
        if (n.fire_time > now) continue;
        // Only what falls due while the game runs is shown; a reminder missed while it was
        // closed is not raised late.
        if (n.fire_time >= started_) {
            notifier_->raise(n.title, n.text);
            displayed_.insert(entry.id);
        }
        if (n.repeat_interval && n.repeat_interval->count() > 0) {
            const auto behind = (now - n.fire_time) / *n.repeat_interval;
            n.fire_time += (behind + 1) * *n.repeat_interval;
        }
    }
    std::erase_if(schedule_, [now](const Scheduled& entry) { return entry.notification.fire_time <= now; });
    keep_schedule();
}

}  // namespace platform::services
