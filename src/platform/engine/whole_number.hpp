#pragma once

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform::engine {

/// The number that the whole of `text` spells (std::from_chars' rules: no space, no "+",
/// decimal digits), or nothing. The page's C++ library reads no floating-point numbers with
/// from_chars: there strtod reads them, refusing first what it takes and from_chars does not.
template <typename Number>
std::optional<Number> whole_number(std::string_view text) {
    if (text.empty()) return std::nullopt;
#ifdef __EMSCRIPTEN__
    if constexpr (std::is_floating_point_v<Number>) {
        if (text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front())) ||
            text.find_first_of("xX") != std::string_view::npos) {
            return std::nullopt;
        }
        const std::string whole(text);
        char* stop = nullptr;
        const double value = std::strtod(whole.c_str(), &stop);
        if (stop != whole.c_str() + whole.size()) return std::nullopt;
        return static_cast<Number>(value);
    } else
#endif
    {
        Number value{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (error != std::errc{} || stop != end) return std::nullopt;
        return value;
    }
}

}  // namespace platform::engine
