/*
 * Checks the daily reminder twice over: against a scripted service that records each call, and
 * against the desktop service, which keeps its reminders in a file. A service has to be installed
 * before the screen starts, because one frame of that screen is enough for the behaviour to
 * register its channel and send. Building two runs over the same path stands for closing the game
 * and opening it again. Time moves only through the time points the tests pass in, so no test
 * waits for a real day. The last tests cover the notifier that talks to the session bus.
 */
#include <gtest/gtest.h>

#include "platform/services/notify.hpp"
#include "platform/services/notify_desktop.hpp"
#include "platform/services/service_file.hpp"
#include "services/notifications.hpp"
#include "support/harness.hpp"
#include "support/run_program.hpp"

namespace sdk = platform::services;
using std::chrono::hours;

namespace {

// A fixed instant 56 times 365 days, or 20,440 days, after the clock's epoch. The tests only count
// hours from it, so its place in the calendar has no bearing on the results.
const sdk::WallClock::time_point monday{hours(24 * 365 * 56)};

/// The screen holding `Notifications`, started at `now` over the service given.
void start_screen(test_support::Harness& harness, sdk::WallClock::time_point now) {
    // The clock is set before the screen is built, so the first reminder is reckoned from `now`
    // and not from the machine's real time.
    sdk::WallClock::of(harness.engine).set(now);
    harness.fixture([](platform::engine::Screen& screen) { screen.root().add_child("Notifications").add<Notifications>(); });
    harness.frames(1);
}

// Call this before `start_screen`, or the behaviour sends to whatever service was there before.
// The reference is taken before the move and stays good after it, because moving the pointer hands
// over ownership without moving the service itself.
sdk::ScriptedNotificationService& scripted(test_support::Harness& harness) {
    auto service = std::make_unique<sdk::ScriptedNotificationService>();
    auto& kept = *service;
    sdk::Reminders::of(harness.engine).use(std::move(service));
    return kept;
}

}  // namespace

TEST(Notifications, RegistersTheChannelAndKeepsOneDailyReminderADayAhead) {
    test_support::Harness harness;
    auto& service = scripted(harness);
    start_screen(harness, monday);
    // The first send is reported as scheduled, so the behaviour cancels everything and sends
    // again. That is why the surviving reminder has id 2 and `scheduled` holds one entry.
    EXPECT_EQ(service.calls, (std::vector<std::string>{"cancel displayed", "register channel_id", "send 1 on channel_id", "cancel all",
                                                       "send 2 on channel_id"}));
    ASSERT_EQ(service.channels.size(), 1u);
    const sdk::NotificationChannel& channel = service.channels[0];
    EXPECT_EQ(channel.id, "channel_id");
    EXPECT_EQ(channel.name, "Notifications Channel");
    EXPECT_EQ(channel.description, "Reminder notifications");
    EXPECT_EQ(static_cast<int>(channel.importance), 3);
    EXPECT_TRUE(channel.group.empty());
    EXPECT_FALSE(channel.can_show_badge || channel.enable_lights || channel.enable_vibration);
    EXPECT_EQ(channel.lock_screen_visibility, sdk::LockScreenVisibility::private_);

    ASSERT_EQ(service.scheduled.size(), 1u);
    const sdk::Notification& reminder = service.scheduled.begin()->second;
    EXPECT_EQ(reminder.title, "Hey Come back!");
    EXPECT_EQ(reminder.text, "It's time to play!");
    EXPECT_EQ(reminder.large_icon, "icon_1");
    EXPECT_TRUE(reminder.small_icon.empty());
    EXPECT_EQ(reminder.fire_time, monday + hours(24));
    EXPECT_EQ(reminder.repeat_interval, hours(24));
    EXPECT_FALSE(reminder.should_auto_cancel);
}

TEST(Notifications, AFirstSendNotReportedScheduledCancelsNothing) {
    test_support::Harness harness;
    auto& service = scripted(harness);
    // With this status the "cancel all" step is skipped. The send made by hand below takes id 1,
    // so the screen's own send is number 2 and both stay scheduled.
    service.reported_status = sdk::NotificationStatus::undetermined;
    service.send(Notifications{}.reminder(monday - hours(24)), "channel_id");  // left from an earlier start
    start_screen(harness, monday);
    EXPECT_EQ(service.calls.back(), "send 2 on channel_id");
    EXPECT_EQ(service.scheduled.size(), 2u) << "the new reminder joins the old one";
}

namespace {

/// The desktop's reminders over a services' file that outlives each run of the game.
struct DesktopRun {
    test_support::Harness harness;
    sdk::RecordingNotifier* notifier = nullptr;
    sdk::DesktopNotificationService* service = nullptr;

    // The order matters: the file is opened before the service is built on it, and the service is
    // installed before the screen starts and sends. `notifier` and `service` do not own what they
    // point to; they are good only while this run's harness lives.
    DesktopRun(const std::filesystem::path& file, sdk::WallClock::time_point started) {
        sdk::ServiceFile::of(harness.engine).open(file);
        auto recording = std::make_unique<sdk::RecordingNotifier>();
        notifier = recording.get();
        auto desktop = std::make_unique<sdk::DesktopNotificationService>(sdk::ServiceFile::of(harness.engine), started, std::move(recording));
        service = desktop.get();
        sdk::Reminders::of(harness.engine).use(std::move(desktop));
        start_screen(harness, started);
    }
};

}  // namespace

TEST(DesktopNotifications, OpeningTheGameOnTwoDaysLeavesOneReminderADayAfterTheSecond) {
    test_support::TempDir dir;
    const auto file = dir.path() / "services.db";
    { DesktopRun first(file, monday); }
    // The first run has been destroyed by now, leaving its reminder in the file, due at hour 24.
    // Starting at hour 26 replaces it with one due at 26 + 24 = 50; had the old one survived,
    // there would be two ids and an earlier `next_due`.
    DesktopRun second(file, monday + hours(26));
    EXPECT_EQ(second.service->scheduled_ids().size(), 1u);
    EXPECT_EQ(second.service->next_due(), monday + hours(50));
    EXPECT_EQ(second.service->status(second.service->scheduled_ids()[0]), sdk::NotificationStatus::scheduled);
}

TEST(DesktopNotifications, AReminderDueWhileTheGameRunsIsRaisedAndComesBackTheNextDay) {
    test_support::TempDir dir;
    DesktopRun run(dir.path() / "services.db", monday);
    run.service->deliver_due(monday + hours(23));
    EXPECT_TRUE(run.notifier->raised.empty());
    // A reminder is due at its exact time, not only after it. Raising it moves it on by its
    // interval, 24 + 24 = 48, so the call for hour 25 finds nothing due.
    run.service->deliver_due(monday + hours(24));
    ASSERT_EQ(run.notifier->raised.size(), 1u);
    EXPECT_EQ(run.notifier->raised[0], (std::pair<std::string, std::string>{"Hey Come back!", "It's time to play!"}));
    EXPECT_EQ(run.service->next_due(), monday + hours(48));
    run.service->deliver_due(monday + hours(25));
    EXPECT_EQ(run.notifier->raised.size(), 1u) << "once a day";
}

TEST(DesktopNotifications, AReminderMissedWhileTheGameWasClosedIsNotRaisedLate) {
    test_support::TempDir dir;
    const auto file = dir.path() / "services.db";
    { DesktopRun first(file, monday); }
    // The game comes back three days on; the reminder's day passed with nobody to see it.
    test_support::Harness harness;
    auto& service_file = sdk::ServiceFile::of(harness.engine);
    service_file.open(file);
    auto recording = std::make_unique<sdk::RecordingNotifier>();
    auto* notifier = recording.get();
    // Built without a screen, so nothing cancels or resends the stored reminder and only the
    // service's own handling of it is seen. Its times at hours 24, 48 and 72 count as passed, the
    // last because it equals the start, which leaves 96 as the next.
    sdk::DesktopNotificationService service(service_file, monday + hours(72), std::move(recording));
    service.deliver_due(monday + hours(72));
    EXPECT_TRUE(notifier->raised.empty());
    EXPECT_EQ(service.next_due(), monday + hours(96)) << "it keeps its daily time";
}

TEST(DesktopNotifications, ASendOnAChannelNeverRegisteredIsRefused) {
    test_support::Harness harness;
    sdk::DesktopNotificationService service(sdk::ServiceFile::of(harness.engine), monday, std::make_unique<sdk::RecordingNotifier>());
    // An id of 0 means the send was refused; nothing is stored, so `next_due` comes back empty.
    EXPECT_EQ(service.send(Notifications{}.reminder(monday), "other"), 0);
    EXPECT_FALSE(service.next_due());
    EXPECT_TRUE(harness.log.contains(platform::log::Level::warning,
                                     "Notification \"Hey Come back!\" not scheduled: no channel \"other\" is registered"));
}

TEST(FreedesktopNotifier, AsksTheSessionBusWithEachTextAsOneQuotedArgument) {
    const sdk::FreedesktopNotifier notifier("PARADOR", "parador");
    const auto command = notifier.command_for("Say \"hi\"", "It's a \\ test");
    // `gdbus` parses each parameter as a typed value, so texts carry their own double quotes, with
    // inner quotes and backslashes escaped. The apostrophe needs no escape inside double quotes.
    EXPECT_EQ(command, (std::vector<std::string>{"gdbus", "call", "--session", "--timeout", "5", "--dest", "org.freedesktop.Notifications",
                                                 "--object-path", "/org/freedesktop/Notifications", "--method",
                                                 "org.freedesktop.Notifications.Notify", "\"PARADOR\"", "0", "\"parador\"",
                                                 "\"Say \\\"hi\\\"\"", "\"It's a \\\\ test\"", "[]", "{}", "10000"}));
}

TEST(FreedesktopNotifier, WithoutItsProgramNothingShowsAndOneDebugLineSaysSo) {
    test_support::Harness harness;
    // A path that cannot exist makes the start fail on any machine, whether or not `gdbus` is
    // installed.
    sdk::FreedesktopNotifier notifier("PARADOR", "parador", "/nonexistent/gdbus");
    notifier.raise("Hey Come back!", "It's time to play!");
    EXPECT_TRUE(harness.log.contains_fragment(platform::log::Level::debug, "No desktop notification shown: /nonexistent/gdbus cannot start"));
}
