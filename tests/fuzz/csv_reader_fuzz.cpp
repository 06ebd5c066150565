// Feeds arbitrary bytes to the product list's reader: it must always end with a rectangular grid
// one column wider and one row longer than the text, each line filled from its first column, never crash, hang or read out of bounds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "promo/csv_reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CsvGrid grid = CSVReader::SplitCsvGrid(text);
    const auto rows = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 2;
    if (grid.rows() != rows || grid.columns() < 1) std::abort();
    for (std::size_t row = 0; row < rows; ++row) {
        // Every line's cells are filled from the first column, and the extra column is empty.
        bool ended = false;
        for (std::size_t column = 0; column < grid.columns(); ++column) {
            const bool filled = grid.cell(column, row).has_value();
            if (filled && ended) std::abort();
            ended = ended || !filled;
        }
        if (grid.cell(grid.columns() - 1, row)) std::abort();
    }
    return 0;
}
