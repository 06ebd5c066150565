/*
 * Keeps reminders in memory and mirrors them as text rows in the services' file. The constructor
 * reads channels, schedule and last id back; `send`, `cancel_all` and `deliver_due` change the
 * schedule and then call `keep_schedule`, which rewrites the stored rows and works out `next_due_`
 * again. `deliver_due` trusts that cached time to return early, so a new method that changes
 * `schedule_` must end the same way. A channel has to be registered before `send` takes a reminder
 * for it.
 */
#include "platform/services/notify_desktop.hpp"

#include <algorithm>
#include <limits>

#include "platform/log/log.hpp"
#include "platform/services/records.hpp"
#include "platform/services/stored_numbers.hpp"

namespace platform::services {

namespace {
constexpr const char* channels_key = "notify.channels";
constexpr const char* schedule_key = "notify.scheduled";
constexpr const char* last_id_key = "notify.last_id";

// The cast drops fractions of a second, so a time 10.9 s after the epoch is kept as 10 and comes
// back slightly early after a restart.
std::int64_t seconds_of(WallClock::time_point when) {
    return std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch()).count();
}
constexpr int largest_id = std::numeric_limits<int>::max();

/// The reminder in a row of the schedule; nothing when a field is missing or out of range.
std::optional<std::pair<int, Notification>> scheduled_of(const Record& record) {
    // The field order is the one `keep_schedule` writes: id, channel, title, text, large icon,
    // fire time, repeat. The notification's other members are not stored and have their defaults
    // after a restart.
    if (record.size() < 7) return std::nullopt;
    const auto id = stored_integer(record[0], 1, largest_id);
    const auto fire_time = stored_time(record[5]);
    // "0" is how `keep_schedule` writes "no repeat". It is told apart here so that an empty result
    // for any other text means a damaged field.
    const auto repeat = record[6] == "0" ? std::optional<std::chrono::seconds>() : stored_span(record[6]);
    if (!id || !fire_time || (record[6] != "0" && !repeat)) return std::nullopt;
    Notification notification;
    notification.title = record[2];
    notification.text = record[3];
    notification.large_icon = record[4];
    notification.fire_time = *fire_time;
    notification.repeat_interval = repeat;
    return std::pair{static_cast<int>(*id), std::move(notification)};
}

}  // namespace

DesktopNotificationService::DesktopNotificationService(ServiceFile& file, WallClock::time_point started,
                                                       std::unique_ptr<Notifier> notifier)
    : file_(file), started_(started), notifier_(std::move(notifier)) {
    // `front` is valid because `split_records` gives each record at least one field, and no record
    // at all for empty text.
    for (const Record& record : split_records(file_.get(channels_key).value_or(""))) channels_.push_back(record.front());
    const std::vector<Record> rows = split_records(file_.get(schedule_key).value_or(""));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const Record& record = rows[row];
        // A damaged row is dropped, not read as zeros or as a time past the clock's end.
        auto reminder = scheduled_of(record);
        if (!reminder) {
            log::warning("The services file holds a damaged reminder (row {} of {}); it is dropped", row + 1, schedule_key);
            continue;
        }
        schedule_.push_back({reminder->first, record[1], std::move(reminder->second)});
    }
    const std::string last_id = file_.get(last_id_key).value_or("0");
    if (const auto kept = stored_integer(last_id, 0, largest_id)) {
        last_id_ = static_cast<int>(*kept);
    } else {
        log::warning("The services file holds a damaged last reminder id (\"{}\"); ids start again from the schedule's", last_id);
    }
    // The stored id may be damaged or behind the schedule. With 4 kept and a reminder 9 loaded,
    // counting goes on from 9 and the next `send` gives 10.
    for (const Scheduled& entry : schedule_) last_id_ = std::max(last_id_, entry.id);
    // Removes dropped rows from the file and sets `next_due_`; without it `deliver_due` would
    // return early and loaded reminders would wait for the next change.
    keep_schedule();
}

void DesktopNotificationService::cancel_all_displayed() { displayed_.clear(); }

void DesktopNotificationService::register_channel(const NotificationChannel& channel) {
    std::vector<Record> kept = split_records(file_.get(channels_key).value_or(""));
    // Registering an id again replaces its stored row, so changed names or importance take effect
    // without duplicates.
    std::erase_if(kept, [&](const Record& record) { return record.front() == channel.id; });
    kept.push_back({channel.id, channel.name, channel.description, std::to_string(static_cast<int>(channel.importance))});
    file_.set(channels_key, join_records(kept));
    if (std::find(channels_.begin(), channels_.end(), channel.id) == channels_.end()) channels_.push_back(channel.id);
}

int DesktopNotificationService::send(const Notification& notification, std::string_view channel) {
    if (std::find(channels_.begin(), channels_.end(), channel) == channels_.end()) {
        log::warning("Notification \"{}\" not scheduled: no channel \"{}\" is registered", notification.title, channel);
        // 0 can't be mistaken for a reminder, as ids start at 1.
        return 0;
    }
    // Ids run up to the int's limit, then start again from 1, passing those still scheduled.
    do {
        // Tests for the limit before adding, since going past it would overflow the int. With the
        // last id at the limit and 1 still scheduled, the loop passes 1 and settles on 2.
        last_id_ = last_id_ == largest_id ? 1 : last_id_ + 1;
    } while (status(last_id_) == NotificationStatus::scheduled);
    schedule_.push_back({last_id_, std::string(channel), notification});
    file_.set(last_id_key, std::to_string(last_id_));
    keep_schedule();
    return last_id_;
}

NotificationStatus DesktopNotificationService::status(int id) const {
    // The schedule is asked first, so a repeating reminder that has been shown and waits for its
    // next time counts as scheduled, not delivered.
    if (std::any_of(schedule_.begin(), schedule_.end(), [id](const Scheduled& entry) { return entry.id == id; })) return NotificationStatus::scheduled;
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
    // The loop only ever moves the time earlier, so a time left from a removed reminder would
    // stick without this reset.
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
        // A zero interval would divide by zero below; such a reminder is treated as one that does
        // not repeat.
        if (n.repeat_interval && n.repeat_interval->count() > 0) {
            // Skips every missed interval in one step, so a late reminder is raised at most once.
            // Due at 100 s, repeating each 60 s and now 250 s: 150 / 60 gives 2, and 3 intervals
            // move it to 280 s. The extra one puts it past `now` even when it is exactly on time.
            const auto behind = (now - n.fire_time) / *n.repeat_interval;
            n.fire_time += (behind + 1) * *n.repeat_interval;
        }
    }
    // Repeating reminders have already moved past `now`, so what is still due here does not
    // repeat, whether it was raised or missed.
    std::erase_if(schedule_, [now](const Scheduled& entry) { return entry.notification.fire_time <= now; });
    keep_schedule();
}

}  // namespace platform::services
