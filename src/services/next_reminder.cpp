/*
 * Turns the reminder service's next due time into a line of text, once, when it starts.
 */
#include "services/next_reminder.hpp"

#include <fmt/format.h>

#include "platform/services/notify.hpp"
#include "platform/ui/text_label.hpp"
#include "services/share.hpp"

namespace sdk = platform::services;

std::string NextReminder::describe(const std::optional<sdk::WallClock::time_point>& when) {
    if (!when) return "No reminder scheduled";
    const std::tm local = sdk::local_time(*when);
    // `{:02}` pads to two digits, so five past eight reads 08:05.
    return fmt::format("Next reminder: {} at {:02}:{:02}", Share::date_stamp(local), local.tm_hour, local.tm_min);
}

void NextReminder::on_start() {
    if (label) label->text = describe(sdk::Reminders::of(engine()).get().next_due());
}
