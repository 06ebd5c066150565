/*
 * Walks the text one UTF-8 sequence at a time: a sequence that `printable_sequence` accepts is
 * copied whole, while a rejected byte is written as hex and the walk resumes at the byte after it.
 */
#include "platform/log/printable.hpp"

#include <cstdint>

#include <fmt/format.h>

namespace platform::log {
namespace {

/// Length of the well-formed UTF-8 sequence for a printable character at `at`, or 0.
std::size_t printable_sequence(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead >= 0x20 && lead < 0x7f) return 1;
    std::size_t length = lead >= 0xf0 && lead <= 0xf4 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 && lead < 0xe0 ? 2 : 0;
    if (lead >= 0xf5) length = 0;
    if (length == 0 || at + length > text.size()) return 0;
    // Keeps the lead byte's payload bits: for C3 A9 the mask is 0x1f, giving 3, and the loop makes
    // that 0xE9.
    std::uint32_t code = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) return 0;
        code = (code << 6) | (byte(at + i) & 0x3f);
    }
    const std::uint32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms and surrogates: E0 80 80 decodes to 0, below the 0x800 that three
    // bytes must reach.
    if (code < shortest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
    return code < 0xa0 ? 0 : length;  // U+0080 to U+009F are control characters too
}

}  // namespace

std::string printable(std::string_view text, std::size_t limit) {
    std::string out;
    std::size_t at = 0;
    // The limit is tested between sequences, so one that starts before it is kept whole.
    while (at < text.size() && at < limit) {
        const std::size_t length = printable_sequence(text, at);
        if (length == 0) {
            out += fmt::format("\\x{:02X}", static_cast<unsigned char>(text[at]));
            ++at;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
    if (at < text.size()) out += "…";
    return out;
}

}  // namespace platform::log
