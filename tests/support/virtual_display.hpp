#pragma once

#include <sys/types.h>

#include <string>

namespace test_support {

/// An X server of its own (Xvfb, no window manager) for a real window, away from any desktop.
/// Its display number is picked at random from a high range and asked for by name: Xvfb's own
/// search for a free number races with other servers starting at the same moment. Shared by
/// the real-window tests and the start-up benchmark.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// ":N", or empty when no Xvfb could start.
    const std::string& name() const { return display_; }

private:
    void start(const std::string& display);
    void stop();

    pid_t pid_ = 0;
    std::string display_;
};

}  // namespace test_support
