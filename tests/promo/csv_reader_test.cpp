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
    ASSERT_EQ(grid.columns(), 5u);
    ASSERT_EQ(grid.rows(), 6u);
    EXPECT_EQ(grid.cell(0, 0), "a");
    EXPECT_EQ(grid.cell(2, 0), "c");
    EXPECT_EQ(grid.cell(3, 0), "") << "the carriage return's empty field";
    EXPECT_EQ(grid.cell(0, 1), "d");
    EXPECT_EQ(grid.cell(1, 1), std::nullopt) << "a short line leaves its cells empty of anything";
    EXPECT_EQ(grid.cell(0, 2), std::nullopt) << "an empty line";
    EXPECT_EQ(grid.cell(1, 3), "f");
    EXPECT_EQ(grid.cell(0, 4), std::nullopt) << "the line after the final line feed";
    for (std::size_t column = 0; column < grid.columns(); ++column) EXPECT_EQ(grid.cell(column, 5), std::nullopt) << "the extra row";
    EXPECT_EQ(grid.cell(4, 0), std::nullopt) << "the extra column";
    EXPECT_EQ(grid.cell(40, 40), std::nullopt) << "past the grid";

    const CsvGrid empty = CSVReader::SplitCsvGrid("");
    EXPECT_EQ(empty.columns(), 1u);
    EXPECT_EQ(empty.rows(), 2u);
}

// A long line of commas and then many line feeds stand for a grid of hundreds of millions of
// cells; the grid keeps what the text holds, and every cell still reads as the rules say.
TEST(CSVReader, AWideAndLongGridCostsItsTextOnly) {
    constexpr std::size_t n = 200000;
    const std::string text = std::string(n, ',') + std::string(n, '\n') + "\"last, one\",x";
    const CsvGrid grid = CSVReader::SplitCsvGrid(text);
    ASSERT_EQ(grid.columns(), n + 1) << "n empty fields on the first line";
    ASSERT_EQ(grid.rows(), n + 2);
    EXPECT_EQ(grid.cell(0, 0), "");
    EXPECT_EQ(grid.cell(n - 1, 0), "");
    EXPECT_EQ(grid.cell(n, 0), std::nullopt);
    EXPECT_EQ(grid.cell(0, 1), std::nullopt) << "the empty lines";
    EXPECT_EQ(grid.cell(0, n - 1), std::nullopt);
    EXPECT_EQ(grid.cell(0, n), "last, one");
    EXPECT_EQ(grid.cell(1, n), "x");
    EXPECT_EQ(grid.cell(2, n), std::nullopt);
    EXPECT_EQ(grid.cell(n - 1, n), std::nullopt);
    EXPECT_EQ(grid.cell(0, n + 1), std::nullopt) << "the extra row";
}

// Random text built from the characters that matter to the reader: it never crashes, always
// ends, and always gives a grid with one more column and row than the text has, each line's
// cells its own fields from the first column on.
TEST(CSVReader, AnyTextGivesTheFieldsOfItsLines) {
    std::mt19937 random(20261223);
    const std::string alphabet = ",\"\r\nab \xc3\xa9";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int n = 0; n < 300000; ++n) {
        std::string text;
        for (int i = length(random); i > 0; --i) text.push_back(alphabet[pick(random)]);
        const CsvGrid grid = CSVReader::SplitCsvGrid(text);
        std::vector<std::string> lines;
        for (std::size_t start = 0;;) {
            const std::size_t end = text.find('\n', start);
            lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        ASSERT_EQ(grid.rows(), lines.size() + 1) << text;
        std::size_t widest = 0;
        for (std::size_t row = 0; row < lines.size(); ++row) {
            const Fields fields = CSVReader::SplitCsvLine(lines[row]);
            widest = std::max(widest, fields.size());
            for (std::size_t column = 0; column < fields.size(); ++column) ASSERT_EQ(grid.cell(column, row), fields[column]) << text;
            ASSERT_EQ(grid.cell(fields.size(), row), std::nullopt) << text;
        }
        ASSERT_EQ(grid.columns(), widest + 1) << text;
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
