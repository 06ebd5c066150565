/*
 * Starts a program for each address that passes the shared link rules and returns without waiting
 * for it to end.
 */
#include "platform/log/log.hpp"
#include "platform/services/link_opener.hpp"

namespace platform::services {

DesktopLinkOpener::DesktopLinkOpener(std::string store_web, std::string program)
    : store_web_(std::move(store_web)), program_(std::move(program)) {}

std::vector<std::string> DesktopLinkOpener::command_for(std::string_view address) const {
    auto shown = desktop_address(address, store_web_, allowed_file());
    if (!shown) return {};
    return {program_, std::move(*shown)};
}

void DesktopLinkOpener::open(std::string_view address) {
    // Ended children are collected only here, so the warning about one link that failed comes no
    // earlier than the next call, even when that call's own address is refused.
    reap();
    std::vector<std::string> command = command_for(address);
    if (command.empty()) return;
    // Copied because `command` is moved into the start call below, while both log lines still need
    // the address.
    const std::string shown = command[1];
    // The program is looked up on PATH and given the address as one argument.
    if (const std::string problem = children_.start(std::move(command)); !problem.empty()) {
        log::warning("Cannot start {} to open {}: {}", program_, shown, problem);
        return;
    }
    log::debug("Opening {}", shown);
}

void DesktopLinkOpener::reap() {
    children_.collect([this](int status) { log::warning("{} could not open the link (exit status {})", program_, status); });
}

}  // namespace platform::services
