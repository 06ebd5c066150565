#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "promo/csv_reader.hpp"
#include "support/harness.hpp"

namespace {

using Fields = std::vector<std::string>;

TEST(CSVReader, SplitsALineByTheFieldRules) {
    const struct {
        const char* line;
        Fields fields;
    } cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,,b", {"a", "", "b"}},                                   // an empty field
        {"a,b,", {"a", "b"}},                                       // a trailing comma adds none
        {"a,b\r", {"a", "b", ""}},                                  // a CR at the end adds an empty one
        {"", {}},                                                   // an empty line has none
        {",a", {"", "a"}},
        {",,", {"", ""}},
        {"\"Goal Rush, Deluxe\",x", {"Goal Rush, Deluxe", "x"}},    // a quoted comma stays
        {"\"The \"\"fast\"\" one\"", {"The \"fast\" one"}},         // doubled quotes become one
        {"\"\",b", {"\"", "b"}},                                    // "" is read plain: one quote
        {"\"\"\"\"", {"\""}},                                       // """" is a quoted pair: one quote
        {" spaced out ,b", {" spaced out ", "b"}},                  // spaces are kept
        {"a \"quote\" inside", {"a \"quote\" inside"}},
        {"\"open,b", {"\"open", "b"}},                              // an unclosed quote is plain text
        {"\"a\"b,c", {"a", "b", "c"}},                              // the quoted part ends at its quote
        {"\"a\"\"\",c", {"a\"", "c"}},
        {"\"a\"\"b", {"a", "\"b"}},                                 // the pair closes the field when nothing else can
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(CSVReader::SplitCsvLine(c.line), c.fields);
    }
}

TEST(CSVReader, TheGridIsOneWiderAndOneLongerThanTheText) {
    const CsvGrid grid = CSVReader::SplitCsvGrid("a,b,c\r\nd\n\ne,f\n");
    // Lines: "a,b,c\r" (4 fields), "d", "", "e,f", "" (after the final line feed).
    ASSERT_EQ(grid.size(), 5u);
    for (const auto& column : grid) ASSERT_EQ(column.size(), 6u);
    EXPECT_EQ(grid[0][0], "a");
    EXPECT_EQ(grid[2][0], "c");
    EXPECT_EQ(grid[3][0], "") << "the carriage return's empty field";
    EXPECT_EQ(grid[0][1], "d");
    EXPECT_EQ(grid[1][1], std::nullopt) << "a short line leaves its cells empty of anything";
    EXPECT_EQ(grid[0][2], std::nullopt) << "an empty line";
    EXPECT_EQ(grid[1][3], "f");
    EXPECT_EQ(grid[0][4], std::nullopt) << "the line after the final line feed";
    for (const auto& column : grid) EXPECT_EQ(column[5], std::nullopt) << "the extra row";
    EXPECT_EQ(grid[4][0], std::nullopt) << "the extra column";

    const CsvGrid empty = CSVReader::SplitCsvGrid("");
    EXPECT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].size(), 2u);
}

// Random text built from the characters that matter to the reader: it never crashes, always
// ends, and always gives a rectangle with one more column and row than the text has.
TEST(CSVReader, AnyTextGivesARectangularGrid) {
    std::mt19937 random(20261223);
    const std::string alphabet = ",\"\r\nab \xc3\xa9";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int n = 0; n < 300000; ++n) {
        std::string text;
        for (int i = length(random); i > 0; --i) text.push_back(alphabet[pick(random)]);
        const CsvGrid grid = CSVReader::SplitCsvGrid(text);
        const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
        ASSERT_FALSE(grid.empty()) << text;
        for (const auto& column : grid) ASSERT_EQ(column.size(), lines + 1) << text;
        for (std::size_t row = 0; row < lines; ++row) {
            // A line's cells are filled from the first column on, with no gap.
            bool ended = false;
            for (const auto& column : grid) {
                if (!column[row]) ended = true;
                ASSERT_FALSE(ended && column[row]) << text;
            }
        }
    }
}

TEST(CSVReader, OnAScreenLogsTheSizeAndTheCells) {
    test_support::Harness h;
    h.fixture([](platform::engine::Screen& screen) {
        screen.root().add_child("Lista").add<CSVReader>().csvFile = "a,b\nc\n";
    });
    h.frames(1);
    EXPECT_TRUE(h.log.contains(platform::log::Level::debug, "size = 3,4"));
    EXPECT_TRUE(h.log.contains(platform::log::Level::debug, "a|b|\nc||\n||\n"));
}

}  // namespace
