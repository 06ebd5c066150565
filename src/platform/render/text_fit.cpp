#include "platform/render/text_fit.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/ui/utf8.hpp"

namespace platform::render {
namespace {

constexpr std::string_view ellipsis = "\u2026";
constexpr std::string_view replacement = "\uFFFD";

/// The length of the well-formed UTF-8 sequence at `at` (shortest form, no surrogates, at most
/// U+10FFFF), or 0 when the byte there starts none.
std::size_t sequence_length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!ui::utf8::is_continuation(text[at + i])) return 0;
    }
    return length;
}

/// C0 controls, DEL and the C1 controls (U+0080 to U+009F).
bool is_control(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
    return lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

int width_of(TTF_Font* font, const std::string& text) {
    int width = 0;
    if (!text.empty()) TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

/// The byte length of the longest start of `line` (whole characters) no wider than `width`.
std::size_t fitting_bytes(TTF_Font* font, const std::string& line, int width) {
    if (width <= 0) return 0;
    int extent = 0;
    int count = 0;
    if (TTF_MeasureUTF8(font, line.c_str(), width, &extent, &count) != 0) return 0;
    return ui::utf8::prefix_bytes(line, static_cast<std::size_t>(std::max(count, 0)));
}

/// The line cut so that it and an ellipsis fit `width` (nothing when not even the ellipsis fits).
std::string with_ellipsis(TTF_Font* font, std::string line, int width) {
    const int room = width - width_of(font, std::string(ellipsis));
    if (room < 0) return {};
    line.resize(fitting_bytes(font, line, room));
    // Kerning can make the joined text a pixel wider than its parts.
    while (!line.empty() && width_of(font, line + std::string(ellipsis)) > width) line.resize(ui::utf8::previous(line, line.size()));
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line + std::string(ellipsis);
}

std::string fit_line(TTF_Font* font, const std::string& line, int width) {
    if (width <= 0 || width_of(font, line) <= width) return line;
    return with_ellipsis(font, line, width);
}

/// Where a line of `paragraph` ends when its first `fitting` bytes fit by their advances: at
/// the last space whose line is no wider, as drawn, than `width` (a glyph's ink may reach past
/// its advance), else inside the word, at least one character a line.
std::size_t line_break(TTF_Font* font, const std::string& paragraph, std::size_t fitting, int width) {
    for (std::size_t space = fitting > 0 ? paragraph.rfind(' ', fitting) : std::string::npos; space != std::string::npos && space > 0;
         space = paragraph.rfind(' ', space - 1)) {
        if (width_of(font, paragraph.substr(0, space)) <= width) return space;
    }
    std::size_t take = fitting;
    while (take > 0 && width_of(font, paragraph.substr(0, take)) > width) take = ui::utf8::previous(paragraph, take);
    return take > 0 ? take : ui::utf8::next(paragraph, 0);
}

/// Greedy lines of at most `width` pixels, broken at the last space that fits, or inside a word
/// longer than a line; stops after `max_lines`. `rest` is where the unplaced text starts.
std::vector<std::string> break_lines(TTF_Font* font, std::string_view text, int width, std::size_t max_lines, std::size_t& rest) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size() && lines.size() < max_lines) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string paragraph(text.substr(at, end - at));
        std::size_t take = fitting_bytes(font, paragraph, width);
        if (take >= paragraph.size() && width_of(font, paragraph) <= width) {
            lines.push_back(paragraph);
            at = end + (end < text.size() ? 1 : 0);
            continue;
        }
        take = line_break(font, paragraph, take, width);
        std::string line = paragraph.substr(0, take);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(std::move(line));
        at += take;
        while (at < end && text[at] == ' ') ++at;
    }
    rest = at;
    return lines;
}

}  // namespace

std::string printable_text(std::string_view text, bool keep_line_breaks) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = sequence_length(text, at);
        if (length == 0) {
            shown += replacement;
            ++at;
            continue;
        }
        const std::string_view character = text.substr(at, length);
        if (!is_control(character) || (keep_line_breaks && character == "\n")) shown += character;
        at += length;
    }
    return shown;
}

std::string fit_text(TTF_Font* font, std::string_view printable, int width, int height, bool wrap) {
    if (!font) return std::string(printable);
    if (!wrap) return fit_line(font, std::string(printable), width);
    if (width <= 0) return std::string(printable);
    const int line_skip = std::max(1, TTF_FontLineSkip(font));
    const std::size_t max_lines = height > 0 ? static_cast<std::size_t>(std::max(1, height / line_skip)) : printable.size() + 1;
    std::size_t rest = 0;
    std::vector<std::string> lines = break_lines(font, printable, width, max_lines, rest);
    if (rest < printable.size() && !lines.empty()) lines.back() = with_ellipsis(font, lines.back(), width);
    std::string fitted;
    for (const std::string& line : lines) {
        if (&line != &lines.front()) fitted += '\n';
        fitted += line;
    }
    return fitted;
}

}  // namespace platform::render
