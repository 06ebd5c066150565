#pragma once

#include <cstddef>
#include <string_view>

namespace platform::ui::utf8 {

/// Byte offsets in UTF-8 text move by whole characters: a continuation byte (10xxxxxx) never
/// starts one.
inline bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

/// The offset of the character after the one at `at` (the end stays the end).
inline std::size_t next(std::string_view text, std::size_t at) {
    if (at >= text.size()) return text.size();
    ++at;
    while (at < text.size() && is_continuation(text[at])) ++at;
    return at;
}

/// The offset of the character before `at` (the start stays the start).
inline std::size_t previous(std::string_view text, std::size_t at) {
    if (at == 0) return 0;
    --at;
    while (at > 0 && is_continuation(text[at])) --at;
    return at;
}

/// The number of characters (code points).
inline std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += is_continuation(c) ? 0 : 1;
    return count;
}

/// The byte length of the first `characters` characters.
inline std::size_t prefix_bytes(std::string_view text, std::size_t characters) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < characters && at < text.size(); ++i) at = next(text, at);
    return at;
}

}  // namespace platform::ui::utf8
