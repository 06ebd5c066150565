// The desktop's notifier (through gdbus, a program started for each notification): apart from
// the notification service, since the page, which starts no programs, has none.
#include "platform/log/log.hpp"
#include "platform/services/notify_desktop.hpp"

namespace platform::services {
namespace {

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

}  // namespace platform::services
