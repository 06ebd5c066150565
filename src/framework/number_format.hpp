#pragma once

#include <string>

namespace game_core {

/// An integer with at least `digits` digits, zero-padded after the sign: pattern "00" is
/// digits = 2 (5 gives "05", 123 gives "123", -5 gives "-05").
std::string format_digits(long long value, int digits);

/// A number with at least `integer_digits` digits before the point and exactly `decimals`
/// after it, rounded half away from zero: pattern "00.00" (1.5 gives "01.50").
std::string format_fixed(double value, int integer_digits, int decimals);

}  // namespace game_core
