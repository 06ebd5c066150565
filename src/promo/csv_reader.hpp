#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.hpp"

/// A grid of cells indexed [column][row]; a cell is none where its line has fewer fields.
using CsvGrid = std::vector<std::vector<std::optional<std::string>>>;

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

    /// The grid of `text`: columns = the most fields on any line + 1, rows = lines + 1.
    static CsvGrid SplitCsvGrid(std::string_view text);
    /// The fields of one line.
    static std::vector<std::string> SplitCsvLine(std::string_view line);
    /// One log entry: every row but the extra last, every cell but the extra last column,
    /// each cell followed by "|" and each row by a line feed.
    static void DebugOutputGrid(const CsvGrid& grid);

    void on_start() override;
};
