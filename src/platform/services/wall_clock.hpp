#pragma once

#include <chrono>
#include <ctime>
#include <optional>

namespace platform::engine {
class Engine;
}

namespace platform::services {

/// The date and time of day the outside services see (an engine service): the system's clock,
/// unless a test or script has set it, after which it stands still until set or advanced.
class WallClock {
public:
    using time_point = std::chrono::system_clock::time_point;

    static WallClock& of(engine::Engine& engine);

    time_point now() const { return set_ ? *set_ : std::chrono::system_clock::now(); }
    void set(time_point when) { set_ = when; }
    void advance(std::chrono::system_clock::duration by) { set_ = now() + by; }

private:
    std::optional<time_point> set_;
};

/// The local calendar date and time of day of `when`.
std::tm local_time(WallClock::time_point when);

}  // namespace platform::services
