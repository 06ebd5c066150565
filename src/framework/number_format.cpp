/*
 * Pads the magnitude with zeros and puts the sign in front, so the sign takes none of the width.
 */
#include "framework/number_format.hpp"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace game_core {

std::string format_digits(long long value, int digits) {
    // Negating as unsigned also works for the smallest long long, whose magnitude does not fit the
    // signed type.
    const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    return fmt::format("{}{:0{}}", value < 0 ? "-" : "", magnitude, digits);
}

std::string format_fixed(double value, int integer_digits, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(std::fabs(value) * scale) / scale;  // std::round: half away from zero
    // With two decimals, -0.004 rounds to zero and loses its minus.
    const bool negative = value < 0.0 && rounded != 0.0;
    const int width = integer_digits + (decimals > 0 ? decimals + 1 : 0);
    return fmt::format("{}{:0{}.{}f}", negative ? "-" : "", rounded, width, decimals);
}

}  // namespace game_core
