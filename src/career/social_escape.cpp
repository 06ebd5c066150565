/*
 * Percent-encodes text for web addresses byte by byte. Both public functions share
 * `percent_encode` and differ only in the test that says which bytes stay as they are.
 */
#include "career/social_escape.hpp"

namespace career {

namespace {

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
           c == '~';
}

/// The reserved characters of an address: its delimiters and sub-delimiters.
bool reserved(unsigned char c) { return std::string_view(":/?#[]@!$&'()*+,;=").find(static_cast<char>(c)) != std::string_view::npos; }

template <typename Keep>
std::string percent_encode(std::string_view text, Keep keep) {
    constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Made unsigned first, because a negative `char` would give a negative index into `hex`.
        const auto c = static_cast<unsigned char>(ch);
        if (keep(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            // High half first, then low: the UTF-8 bytes C3 A9 become "%C3%A9".
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 0x0F]);
        }
    }
    return out;
}

}  // namespace

std::string escape_data(std::string_view text) { return percent_encode(text, unreserved); }

// Delimiters keep their meaning here: "a&b c" becomes "a&b%20c", where `escape_data` gives
// "a%26b%20c".
std::string escape_address(std::string_view text) {
    return percent_encode(text, [](unsigned char c) { return unreserved(c) || reserved(c); });
}

}  // namespace career
