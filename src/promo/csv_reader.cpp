#include "promo/csv_reader.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/log/log.hpp"

namespace {

/// Per character: 1 for a line feed; 2 for a comma, carriage return or quote (where a field
/// may end, for the count that sizes the grid); 4 for what ends a field (comma, CR, LF).
constexpr std::array<std::uint8_t, 256> char_kinds = [] {
    std::array<std::uint8_t, 256> kinds{};
    kinds['\n'] = 1 | 4;
    kinds[','] = 2 | 4;
    kinds['\r'] = 2 | 4;
    kinds['"'] = 2;
    return kinds;
}();

bool ends_field(char c) { return (char_kinds[static_cast<unsigned char>(c)] & 4u) != 0; }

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

/// Appends `field` to `out` with each "" made one ".
void append_unescaped(std::string& out, std::string_view field) {
    for (std::size_t pair = field.find("\"\""); pair != std::string_view::npos; pair = field.find("\"\"")) {
        out.append(field.substr(0, pair + 1));
        field.remove_prefix(pair + 2);
    }
    out.append(field);
}

/// Walks the fields of one line, handing each (quotes still doubled) to `take`.
template <class Take>
void scan_fields(std::string_view line, Take take) {
    std::size_t at = 0;
    while (at < line.size()) {
        if (ends_field(line[at])) {
            // The empty field; the scan moves on by one character, over its comma if it is one.
            take(std::string_view{});
            ++at;
            continue;
        }
        std::size_t next = at;
        if (line[at] == '"') {
            if (const auto end = quoted_end(line, at)) {
                take(line.substr(at + 1, *end - at - 2));
                next = *end;
            }
        }
        if (next == at) {
            while (next < line.size() && !ends_field(line[next])) ++next;
            take(line.substr(at, next - at));
        }
        at = next;
        if (at < line.size() && line[at] == ',') ++at;
    }
}

}  // namespace

std::optional<std::string_view> CsvGrid::cell(std::size_t column, std::size_t row) const {
    if (row + 1 >= line_starts_.size()) return std::nullopt;
    const std::size_t field = line_starts_[row] + column;
    if (field >= line_starts_[row + 1]) return std::nullopt;
    const std::size_t begin = field == 0 ? 0 : ends_[field - 1];
    return std::string_view(text_).substr(begin, ends_[field] - begin);
}

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    scan_fields(line, [&fields](std::string_view field) { append_unescaped(fields.emplace_back(), field); });
    return fields;
}

CsvGrid CSVReader::SplitCsvGrid(std::string_view text) {
    // Offsets are 32-bit, which halves the grid's memory for a list of many empty fields.
    text = text.substr(0, std::numeric_limits<std::uint32_t>::max() - 1);
    // Sized from a count (the fields are about one a line that is not empty plus one a comma,
    // carriage return or quote; their text leaves out the line feeds at least), so that the
    // vectors do not double past what they hold.
    std::size_t line_feeds = 0;
    std::size_t field_ends = 0;
    unsigned after_line_feed = 1;
    for (const char c : text) {  // table arithmetic, no branch to mispredict on any text
        const unsigned kind = char_kinds[static_cast<unsigned char>(c)];
        const unsigned line_feed = kind & 1u;
        line_feeds += line_feed;
        field_ends += (kind >> 1 & 1u) + (after_line_feed & ~line_feed);
        after_line_feed = line_feed;
    }
    CsvGrid grid;
    grid.text_.reserve(text.size() - line_feeds);
    grid.ends_.reserve(field_ends);
    grid.line_starts_.reserve(line_feeds + 2);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        grid.line_starts_.push_back(static_cast<std::uint32_t>(grid.ends_.size()));
        scan_fields(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start), [&grid](std::string_view field) {
            append_unescaped(grid.text_, field);
            grid.ends_.push_back(static_cast<std::uint32_t>(grid.text_.size()));
        });
        grid.widest_ = std::max<std::size_t>(grid.widest_, grid.ends_.size() - grid.line_starts_.back());
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    grid.line_starts_.push_back(static_cast<std::uint32_t>(grid.ends_.size()));  // the extra row: no fields
    return grid;
}

void CSVReader::DebugOutputGrid(const CsvGrid& grid) {
    std::string text;
    for (std::size_t row = 0; row + 1 < grid.rows(); ++row) {
        for (std::size_t column = 0; column + 1 < grid.columns(); ++column) {
            text += grid.cell(column, row).value_or("");
            text += '|';
        }
        text += '\n';
    }
    platform::log::debug("{}", text);
}

void CSVReader::on_start() {
    const CsvGrid grid = SplitCsvGrid(csvFile);
    platform::log::debug("size = {},{}", grid.columns(), grid.rows());
    DebugOutputGrid(grid);
}
