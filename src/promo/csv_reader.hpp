#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.hpp"

/// The grid of a split text: `columns()` × `rows()` cells, a cell none where its line has fewer
/// fields. Only the fields are kept, line by line, so its memory and the time to build it grow
/// with the text's length, however wide and long the grid it stands for.
class CsvGrid {
public:
    /// The most fields on any line + 1.
    std::size_t columns() const { return widest_ + 1; }
    /// The lines + 1.
    std::size_t rows() const { return line_starts_.size(); }
    /// Field `column` of line `row`; none where that line has fewer fields, in the extra column
    /// and row, and past the grid.
    std::optional<std::string_view> cell(std::size_t column, std::size_t row) const;

private:
    friend class CSVReader;

    std::string text_;                    ///< every field's text, one after the other
    std::vector<std::uint32_t> ends_;     ///< where each field's text ends in `text_`
    std::vector<std::uint32_t> line_starts_;  ///< each line's first field in `ends_`, then the end
    std::size_t widest_ = 0;
};

/// Splits comma-separated text. Lines are cut at every line feed (a carriage return stays at
/// the end of its line). On each line, at each position the first that applies gives a field:
/// empty (the next character is a comma, CR or LF), quoted ("…" with "" standing for one quote;
/// commas inside are kept), or plain (up to the next comma, CR or LF). One comma after a field
/// is taken with it; an empty field moves the scan on by one character. Every "" in a field
/// then becomes ". So a,,b is three fields, a trailing comma adds none, a CR at a line's end
/// adds one empty field, an empty line has none, and "" alone reads as one quote.
///
/// Placed on a screen it splits its `csvFile` (a text of the game) before its first frame and
/// logs the grid's size and cells.
class CSVReader final : public platform::engine::Behaviour {
public:
    std::string csvFile;

    /// The grid of `text`: columns = the most fields on any line + 1, rows = lines + 1. A text
    /// of 4 GiB or more is read up to there.
    static CsvGrid SplitCsvGrid(std::string_view text);
    /// The fields of one line.
    static std::vector<std::string> SplitCsvLine(std::string_view line);
    /// One log entry: every row but the extra last, every cell but the extra last column,
    /// each cell followed by "|" and each row by a line feed.
    static void DebugOutputGrid(const CsvGrid& grid);

    void on_start() override;
};
