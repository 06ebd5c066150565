#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "platform/log/log.hpp"
#include "platform/services/link_opener.hpp"

extern char** environ;

namespace platform::services {

DesktopLinkOpener::DesktopLinkOpener(std::string store_web, std::string program)
    : store_web_(std::move(store_web)), program_(std::move(program)) {}

DesktopLinkOpener::~DesktopLinkOpener() { reap(); }

std::vector<std::string> DesktopLinkOpener::command_for(std::string_view address) const {
    auto shown = desktop_address(address, store_web_);
    if (!shown) return {};
    return {program_, std::move(*shown)};
}

void DesktopLinkOpener::open(std::string_view address) {
    reap();
    std::vector<std::string> command = command_for(address);
    if (command.empty()) return;
    std::vector<char*> argv;
    for (std::string& argument : command) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawnp looks the program up on PATH and hands the address over as one argument.
    const int failure = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    if (failure != 0) {
        log::warning("Cannot start {} to open {}: {}", program_, command[1], std::strerror(failure));
        return;
    }
    running_.push_back(child);
    log::debug("Opening {}", command[1]);
}

void DesktopLinkOpener::reap() {
    std::erase_if(running_, [this](int child) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child && WIFEXITED(status) && WEXITSTATUS(status) != 0) {
            log::warning("{} could not open the link (exit status {})", program_, WEXITSTATUS(status));
        }
        return done == child || (done < 0 && errno == ECHILD);
    });
}

}  // namespace platform::services
