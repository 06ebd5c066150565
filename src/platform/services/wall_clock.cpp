/*
 * Finds the engine's shared clock and splits a time point into local calendar fields.
 */
#include "platform/services/wall_clock.hpp"

#include "platform/engine/engine.hpp"

namespace platform::services {

WallClock& WallClock::of(engine::Engine& engine) { return engine.service<WallClock>(); }

std::tm local_time(WallClock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    // Fills our own struct, not std::localtime's shared one.
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace platform::services
