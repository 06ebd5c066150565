#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform::services {

/// Helper programs started without a shell and collected once they end, so none lingers as
/// a zombie. The game never waits for them.
class ChildProcesses {
public:
    ChildProcesses() = default;
    ~ChildProcesses() { collect({}); }
    ChildProcesses(const ChildProcesses&) = delete;
    ChildProcesses& operator=(const ChildProcesses&) = delete;

    /// Starts `command[0]`, looked up on PATH, with the whole vector as its arguments (through
    /// posix_spawnp). Returns the reason when it cannot start, else an empty string.
    std::string start(std::vector<std::string> command);

    /// Collects the programs that have ended; `failed` hears the exit status of each that
    /// ended with one other than 0.
    void collect(const std::function<void(int status)>& failed);

private:
    std::vector<int> running_;  ///< process ids not yet collected
};

}  // namespace platform::services
