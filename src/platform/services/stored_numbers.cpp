/*
 * Turns text into numbers, times and spans within bounds, giving none for text that does not parse
 * or is out of range. Times and spans share stored_integer and differ in their lowest value.
 */
#include "platform/services/stored_numbers.hpp"

#include <cmath>

#include "platform/engine/whole_number.hpp"

namespace platform::services {

std::optional<std::int64_t> stored_integer(std::string_view text, std::int64_t low, std::int64_t high) {
    const auto value = engine::whole_number<std::int64_t>(text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

std::optional<WallClock::time_point> stored_time(std::string_view text) {
    const auto seconds = stored_integer(text, 0, longest_stored_seconds);
    if (!seconds) return std::nullopt;
    return WallClock::time_point(std::chrono::seconds(*seconds));
}

std::optional<std::chrono::seconds> stored_span(std::string_view text) {
    // "0" is a valid time but no valid span.
    const auto seconds = stored_integer(text, 1, longest_stored_seconds);
    if (!seconds) return std::nullopt;
    return std::chrono::seconds(*seconds);
}

std::optional<double> stored_real(std::string_view text, double low, double high) {
    const auto value = engine::whole_number<double>(text);
    // NaN compares false with both bounds, so without isfinite it would pass as in range.
    if (!value || !std::isfinite(*value) || *value < low || *value > high) return std::nullopt;
    return value;
}

}  // namespace platform::services
