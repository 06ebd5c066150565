/*
 * Checks how text is cleaned, shortened and broken into lines so that it fits a box, and that the
 * text cache draws those same lines. The fitting tests measure results with the same font the
 * fitting used, so width limits are checked against real glyph widths rather than fixed strings.
 * The last test goes one step further and compares the size of the rendered texture with the lines
 * the cache reports for it.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/render/fonts.hpp"
#include "platform/render/offscreen_sdl.hpp"
#include "platform/render/text_cache.hpp"
#include "platform/render/text_fit.hpp"
#include "platform/render/texture_upload.hpp"
#include "state/team_names.hpp"

using platform::render::fit_text;
using platform::render::printable_text;

namespace {

// Three bytes in UTF-8. Sizes here are in bytes, so removing this string's size from the end of a
// text takes off exactly one ellipsis.
const std::string ellipsis = "\u2026";

int width_of(TTF_Font* font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

bool ends_with(const std::string& text, const std::string& end) {
    // The length is compared first because the subtraction is unsigned and would wrap round for a
    // text shorter than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A blank line between two breaks counts as a line, but a break at the very end adds none, and an
// empty text has no lines.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The font is obtained from the fonts member, so that member must stay declared first. A failed
// assertion in SetUp keeps the test body from running with a null font.
struct TextFit : ::testing::Test {
    platform::render::Fonts fonts;
    TTF_Font* font = fonts.get(24, false);
    void SetUp() override { ASSERT_NE(font, nullptr); }
};

}  // namespace

TEST(PrintableText, DropsControlCharactersAndReplacesInvalidBytes) {
    struct Case {
        std::string text;
        bool keep_line_breaks;
        std::string shown;
    };
    // Literals are split after a hex escape where the next letter is itself a hex digit and would
    // be read as part of the escape. In the invalid sequences each byte gets its own replacement
    // character, so a three-byte surrogate becomes three of them, while a valid control character
    // disappears with all its bytes.
    const Case cases[] = {
        {"Pedraluz FC", false, "Pedraluz FC"},
        {"A\x01" "B\tC\x7F" "D\rE", false, "ABCDE"},
        {"Lobos\nda Serrania", false, "Lobosda Serrania"},
        {"Lobos\nda Serrania", true, "Lobos\nda Serrania"},
        {"Ribaçor \xC2\x85" "FC", false, "Ribaçor FC"},  // U+0085, a C1 control
        {"a\xFF" "b", false, "a\uFFFD" "b"},
        {"\xE2\x82", false, "\uFFFD\uFFFD"},             // a sequence cut short
        {"\xC0\xAF", false, "\uFFFD\uFFFD"},             // an overlong "/"
        {"\xED\xA0\x80", false, "\uFFFD\uFFFD\uFFFD"},   // a surrogate
        {"Falcões \u2026 \U0001F3C6", false, "Falcões \u2026 \U0001F3C6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(printable_text(c.text, c.keep_line_breaks), c.shown);
    }
}

TEST_F(TextFit, TextThatFitsIsShownWhole) {
    // The team column of the table is 296 canvas pixels at 24.
    for (std::string_view name : state::default_team_names) {
        EXPECT_EQ(fit_text(font, std::string(name), 296, 36, false), name);
    }
    EXPECT_EQ(fit_text(font, "Clube de Futebol Vinte", 296, 36, false), "Clube de Futebol Vinte");
    EXPECT_EQ(fit_text(font, "", 296, 36, false), "");
}

TEST_F(TextFit, ALongLineIsCutAtAWholeCharacterWithAnEllipsis) {
    // The units take one, two and four bytes per character, and the last has several characters
    // and a space, so a cut made by counting bytes would land inside a character.
    for (const std::string& unit : {std::string("W"), std::string("é"), std::string("\U0001F3C6"), std::string("ab ")}) {
        SCOPED_TRACE(unit);
        std::string text;
        while (text.size() < 10000) text += unit;
        for (const int width : {296, 120, 30}) {
            SCOPED_TRACE(width);
            const std::string shown = fit_text(font, text, width, 36, false);
            ASSERT_TRUE(ends_with(shown, ellipsis)) << shown;
            const std::string kept = shown.substr(0, shown.size() - ellipsis.size());
            EXPECT_EQ(text.compare(0, kept.size(), kept), 0) << "a start of the text";
            // A cut inside a character would leave an incomplete sequence, which printable_text
            // would replace; unchanged text shows the cut is whole.
            EXPECT_EQ(printable_text(kept, false), kept) << "cut between characters";
            EXPECT_LE(width_of(font, shown), width);
            // One more unit before the ellipsis must overflow the width, so the longest fitting
            // start was chosen. For "ab " this is a looser check, as the unit is three characters.
            EXPECT_GT(width_of(font, kept + unit + ellipsis), width) << "no room was left unused";
        }
    }
    EXPECT_EQ(fit_text(font, "Pedraluz FC", 4, 36, false), "") << "not even the ellipsis fits";
}

TEST_F(TextFit, WrappedTextKeepsToItsLinesAndEndsInAnEllipsis) {
    const int line_skip = TTF_FontLineSkip(font);
    std::string text;
    while (text.size() < 10000) text += "Naval Marvento is the Champion! ";
    // The 4 extra pixels are too few for a fourth line, so the height must round down to three.
    const std::string shown = fit_text(font, text, 400, 3 * line_skip + 4, true);
    const auto lines = lines_of(shown);
    ASSERT_EQ(lines.size(), 3u) << shown;
    for (const std::string& line : lines) EXPECT_LE(width_of(font, line), 400) << line;
    EXPECT_TRUE(ends_with(lines.back(), ellipsis));
    // The last line is left out because it ends in the ellipsis rather than a word.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        // With no space in the line, rfind gives npos and adding 1 wraps to 0, so the whole line
        // is taken. A space left at the end of a line would give an empty word and fail.
        const std::string last_word = lines[i].substr(lines[i].rfind(' ') + 1);
        EXPECT_TRUE(last_word == "Naval" || last_word == "Marvento" || last_word == "is" || last_word == "the" ||
                    last_word == "Champion!")
            << "broken at a space, not inside a word: " << lines[i];
    }

    // A word longer than a line is broken inside; short text keeps its own line breaks.
    const auto word = lines_of(fit_text(font, std::string(200, 'M'), 400, 10 * line_skip, true));
    ASSERT_GT(word.size(), 1u);
    for (const std::string& line : word) EXPECT_LE(width_of(font, line), 400);
    EXPECT_EQ(fit_text(font, "Pedraluz FC\nis the Champion!", 400, 3 * line_skip, true), "Pedraluz FC\nis the Champion!");
    // Half a line of height still yields one line instead of nothing.
    EXPECT_EQ(fit_text(font, "one two", 400, line_skip / 2, true), "one two") << "at least one line";
}

// The texts the game wraps, at sizes and widths of every window: the drawn block has exactly the
// lines the fitting broke the text into, none of them wider than the box, so no line is broken
// a second time into an orphan word.
TEST(TextFitDrawn, WrappedTextIsDrawnInTheLinesItWasBrokenInto) {
    test_support::OffscreenSdl sdl(64, 64);
    ASSERT_NE(sdl.renderer, nullptr);
    platform::render::Fonts fonts;
    platform::render::TextCache cache(sdl.renderer, fonts, platform::render::preferred_texture_format(sdl.renderer));
    const std::string texts[] = {
        "Every shot you stop is a goal for your team; every shot that gets in is a goal for the opponent.",
        "Saves add time to the clock and goals take it away: the match ends when it runs out.",
        "Not enough coins yet. Play matches and catch coins to earn more.",
        "Leaving now ends the match: it counts as a loss.\n\nIt counts as it stands.",
    };
    int drawn = 0;
    for (const int size : {11, 14, 17, 20, 24, 28, 34}) {
        for (const bool bold : {false, true}) {
            TTF_Font* font = fonts.get(size, bold);
            ASSERT_NE(font, nullptr);
            for (const std::string& text : texts) {
                for (int width = 140; width <= 620; width += 12) {
                    SCOPED_TRACE(testing::Message() << size << (bold ? " bold, " : ", ") << width << " px: " << text);
                    const platform::render::TextLook look{.pixel_size = size, .bold = bold, .wrap = true, .width = width};
                    // The text's address and this number together identify the entry. Size and
                    // weight add at most 34 × 2 + 1 = 69, below the 100 that separates widths, so
                    // no two looks share a number: width 152, size 14, bold gives 15229.
                    const auto& rendered = cache.get(&text, width * 100 + size * 2 + bold, text, look);
                    ASSERT_NE(rendered.texture, nullptr);
                    // The address and number must be the same as in the get call, or the lines
                    // would not be those of this texture.
                    const auto lines = lines_of(std::string(cache.shown(&text, width * 100 + size * 2 + bold)));
                    // A second line break while drawing would make the texture taller than this.
                    // The blank line in the last text counts too.
                    EXPECT_EQ(rendered.height, static_cast<int>(lines.size()) * TTF_FontLineSkip(font));
                    EXPECT_LE(rendered.width, width);
                    for (const std::string& line : lines) EXPECT_LE(width_of(font, line), width) << line;
                    ++drawn;
                }
            }
        }
    }
    // Guards against loops that silently run too little: 7 sizes, 2 weights, 4 texts and 41 widths
    // make 2296 drawings.
    EXPECT_GT(drawn, 1000);
}
