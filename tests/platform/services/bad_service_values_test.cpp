// Values that a damaged or edited services' file can hold, each read by the desktop services
// at start and used as the game uses them: nothing overflows (the sanitizer build stops at
// any signed overflow), a value out of range is dropped with a warning, and what is left is sound.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

#include "platform/log/log.hpp"
#include "platform/services/games_desktop.hpp"
#include "platform/services/notify_desktop.hpp"
#include "platform/services/service_file.hpp"
#include "platform/services/wall_clock.hpp"

namespace sdk = platform::services;
using platform::log::Level;
using std::chrono::hours;

namespace {

const sdk::WallClock::time_point now{hours(24 * 365 * 56)};
const std::string now_seconds = std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
const std::string int64_max = std::to_string(std::numeric_limits<std::int64_t>::max());
const std::string int64_min = std::to_string(std::numeric_limits<std::int64_t>::min());

/// A row of "notify.scheduled": id, channel, title, text, icon, due (seconds), repeat (seconds, 0: none).
std::string reminder_row(const std::string& id, const std::string& due, const std::string& repeat) {
    return id + "\tchannel_id\tHey Come back!\tIt's time to play!\ticon_1\t" + due + "\t" + repeat + "\n";
}

sdk::Notification reminder() {
    sdk::Notification n;
    n.title = "Hey Come back!";
    n.fire_time = now + hours(24);
    n.repeat_interval = std::chrono::seconds(24 * 3600);
    return n;
}

}  // namespace

TEST(BadServiceValues, RemindersFromTheFileNeverOverflowAtStartOrWhenDelivered) {
    struct Case {
        const char* what;
        std::string last_id;
        std::string schedule;
        bool dropped;  ///< a warning says a value was dropped
    };
    const Case cases[] = {
        {"the last id at the int limit", "2147483647", "", false},
        {"the last id past the int limit", "2147483648", "", true},
        {"the last id at the 64-bit limit", int64_max, "", true},
        {"a negative last id", "-5", "", true},
        {"a last id with text after it", "12abc", "", true},
        {"a reminder id at the int limit", "0", reminder_row("2147483647", now_seconds, "86400"), false},
        {"a reminder id past the int limit", "0", reminder_row("4294967297", now_seconds, "86400"), true},
        {"a reminder due at the 64-bit limit", "3", reminder_row("3", int64_max, "86400"), true},
        {"a reminder due at the 64-bit minimum", "3", reminder_row("3", int64_min, "86400"), true},
        {"a reminder due before 1970", "3", reminder_row("3", "-86400", "86400"), true},
        {"a reminder repeating at the 64-bit limit", "3", reminder_row("3", now_seconds, int64_max), true},
        {"a reminder repeating at the 64-bit minimum", "3", reminder_row("3", now_seconds, int64_min), true},
        {"a reminder repeating every -1 s", "3", reminder_row("3", now_seconds, "-1"), true},
        {"a reminder due long ago repeating every second", "3", reminder_row("3", "0", "1"), false},
        {"a reminder with a time that is no number", "3", reminder_row("3", "soon", "86400"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::log::Log log({.to_stderr = false, .capture = true});
        sdk::ServiceFile file;
        file.set("notify.channels", "channel_id\tNotifications Channel\tReminder notifications\t3\n");
        file.set("notify.last_id", c.last_id);
        file.set("notify.scheduled", c.schedule);
        auto recording = std::make_unique<sdk::RecordingNotifier>();
        sdk::DesktopNotificationService service(file, now, std::move(recording));
        EXPECT_EQ(log.contains_fragment(Level::warning, "The services file holds a damaged"), c.dropped);

        // What the reminder behaviour does at every start, then a day of delivering.
        const int id = service.send(reminder(), "channel_id");
        EXPECT_GE(id, 1);
        EXPECT_EQ(service.status(id), sdk::NotificationStatus::scheduled);
        for (int hour = 0; hour <= 25; ++hour) service.deliver_due(now + hours(hour));
        for (const int kept : service.scheduled_ids()) EXPECT_GE(kept, 1);
        ASSERT_TRUE(service.next_due());
        EXPECT_GT(*service.next_due(), now + hours(25));
        EXPECT_LE(*service.next_due(), now + hours(49));

        // The next start reads back what this one kept, without a word.
        log.clear();
        sdk::DesktopNotificationService again(file, now + hours(26), std::make_unique<sdk::RecordingNotifier>());
        EXPECT_FALSE(log.contains_fragment(Level::warning, "damaged"));
        EXPECT_EQ(again.scheduled_ids(), service.scheduled_ids());
    }
}

TEST(BadServiceValues, TheGamesProfileKeepsOnlyScoresDatesAndProgressInRange) {
    sdk::ServiceFile file;
    sdk::WallClock clock;
    clock.set(now);
    const sdk::GamesCatalogue catalogue{"board", "Saves", {{"full_season", "Full season", ""}, {"other", "Other", ""}, {"third", "Third", ""}}};
    sdk::DesktopGamesPlatform games(file, clock, catalogue, {});
    file.set("games.scores.board", "12\t" + now_seconds + "\n" +        // sound
                                       "40\t" + int64_max + "\n" +       // a date past the clock's end
                                       "30\t" + int64_min + "\n" +       // and before its start
                                       "25x\t" + now_seconds + "\n" +    // a score with text after it
                                       "99999999999999999999\t" + now_seconds + "\n");
    file.set("games.achievements", "full_season\tnan\t\n"
                                   "other\t100\t" + int64_max + "\n"
                                   "third\t1e308\t\n");

    const auto best = games.best_scores();
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(best[0].score, 12);
    EXPECT_EQ(best[0].reported, now);
    for (const sdk::AchievementState& state : games.achievement_states()) {
        SCOPED_TRACE(state.info.id);
        EXPECT_EQ(state.percent, 0.0) << "out of range: as if never reported";
        EXPECT_FALSE(state.unlocked);
    }
}
