#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/services/wall_clock.hpp"

// Numbers the services keep as text in the services' file, read back as a damaged or edited
// file may hold them: a value is taken only when the whole text is a number in its range, as
// the save's own values are; anything else is none, and the reader drops what it belonged to.
namespace platform::services {

/// The latest time, and the longest span, kept in the file: half of what the clock can hold
/// (up to about the year 2116), so a time plus a span, or the difference of two times, never
/// overflows it.
inline constexpr std::int64_t longest_stored_seconds =
    std::chrono::duration_cast<std::chrono::seconds>(WallClock::time_point::duration::max()).count() / 2;

/// A whole number written plainly, in [low, high].
std::optional<std::int64_t> stored_integer(std::string_view text, std::int64_t low, std::int64_t high);
/// A time kept as whole seconds since 1970, from 1970 to `longest_stored_seconds`.
std::optional<WallClock::time_point> stored_time(std::string_view text);
/// A span of whole seconds, from 1 to `longest_stored_seconds`.
std::optional<std::chrono::seconds> stored_span(std::string_view text);
/// A finite real number in [low, high].
std::optional<double> stored_real(std::string_view text, double low, double high);

}  // namespace platform::services
