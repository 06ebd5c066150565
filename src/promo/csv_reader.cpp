#include "promo/csv_reader.hpp"

#include <algorithm>

#include "platform/log/log.hpp"

namespace {

bool ends_field(char c) { return c == ',' || c == '\r' || c == '\n'; }

/// The end of a quoted field that starts at `at` (a quote): the position after its closing
/// quote, or none when no quote closes at least one character. The field takes as many
/// characters and quote pairs as it can; when no lone quote follows them, the first quote of
/// its last pair (past the first unit) closes it instead, as a backtracking match would.
std::optional<std::size_t> quoted_end(std::string_view line, std::size_t at) {
    std::size_t i = at + 1;
    std::size_t units = 0;
    std::size_t last_pair = std::string_view::npos;
    while (i < line.size()) {
        if (line[i] != '"') {
            ++i;
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
            last_pair = i;
            i += 2;
        } else {
            break;
        }
        ++units;
    }
    if (i < line.size() && units > 0) return i + 1;
    if (last_pair != std::string_view::npos && last_pair > at + 1) return last_pair + 1;
    return std::nullopt;
}

std::string unescape_quotes(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        out.push_back(field[i]);
        if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"') ++i;
    }
    return out;
}

}  // namespace

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        if (ends_field(line[at])) {
            // The empty field; the scan moves on by one character, over its comma if it is one.
            fields.emplace_back();
            ++at;
            continue;
        }
        if (line[at] == '"') {
            if (const auto end = quoted_end(line, at)) {
                fields.push_back(unescape_quotes(line.substr(at + 1, *end - at - 2)));
                at = *end;
                if (at < line.size() && line[at] == ',') ++at;
                continue;
            }
        }
        std::size_t end = at;
        while (end < line.size() && !ends_field(line[end])) ++end;
        fields.push_back(unescape_quotes(line.substr(at, end - at)));
        at = end;
        if (at < line.size() && line[at] == ',') ++at;
    }
    return fields;
}

CsvGrid CSVReader::SplitCsvGrid(std::string_view text) {
    std::vector<std::vector<std::string>> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(SplitCsvLine(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    std::size_t widest = 0;
    for (const auto& fields : lines) widest = std::max(widest, fields.size());
    CsvGrid grid(widest + 1, std::vector<std::optional<std::string>>(lines.size() + 1));
    for (std::size_t row = 0; row < lines.size(); ++row) {
        for (std::size_t column = 0; column < lines[row].size(); ++column) grid[column][row] = lines[row][column];
    }
    return grid;
}

void CSVReader::DebugOutputGrid(const CsvGrid& grid) {
    std::string text;
    const std::size_t rows = grid.empty() ? 0 : grid.front().size();
    for (std::size_t row = 0; row + 1 < rows; ++row) {
        for (std::size_t column = 0; column + 1 < grid.size(); ++column) {
            text += grid[column][row].value_or("");
            text += '|';
        }
        text += '\n';
    }
    platform::log::debug("{}", text);
}

void CSVReader::on_start() {
    const CsvGrid grid = SplitCsvGrid(csvFile);
    platform::log::debug("size = {},{}", grid.size(), grid.empty() ? 0 : grid.front().size());
    DebugOutputGrid(grid);
}
