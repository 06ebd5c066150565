#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace state {

/// a + b held at the int range: a stored count that a damaged or edited save has pushed to the
/// limit stays there instead of wrapping to the other end (signed overflow is undefined).
constexpr int saturating_add(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace state
