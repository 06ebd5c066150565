#pragma once

#include <cstdint>

namespace platform::engine {

/// The engine's clocks. Game time advances by the frame time scaled by `time_scale`;
/// real time ignores the scale. Physics runs at the fixed step on game time.
struct Time {
    static constexpr float fixed_step = 0.02f;

    float time_scale = 1.0f;
    float delta = 0.0f;           ///< game time of the last frame (scaled)
    float unscaled_delta = 0.0f;  ///< real time of the last frame
    double game_time = 0.0;
    double real_time = 0.0;
    std::uint64_t frame = 0;      ///< number of the frame being run, from 1
    bool in_end_of_frame = false; ///< true during the end-of-frame routine pass
};

}  // namespace platform::engine
