/*
 * Starts programs and polls for their end: `start` records each process id and `collect` drops it
 * once waited for.
 */
#include "platform/services/child_processes.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace platform::services {

std::string ChildProcesses::start(std::vector<std::string> command) {
    if (command.empty()) return "nothing to start";
    // The pointers lead into `command`, which outlives the spawn call.
    std::vector<char*> argv;
    for (std::string& argument : command) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    if (failure != 0) return std::strerror(failure);
    running_.push_back(child);
    return {};
}

void ChildProcesses::collect(const std::function<void(int status)>& failed) {
    std::erase_if(running_, [&failed](int child) {
        int status = 0;
        // WNOHANG gives 0 for a program still running, which stays listed; one killed by a signal
        // is dropped without a call to `failed`.
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child && WIFEXITED(status) && WEXITSTATUS(status) != 0 && failed) failed(WEXITSTATUS(status));
        return done == child || (done < 0 && errno == ECHILD);
    });
}

}  // namespace platform::services
