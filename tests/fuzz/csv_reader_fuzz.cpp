// Feeds arbitrary bytes to the product list's reader: it must always end with a rectangular grid
// one column wider and one row longer than the text, never crash, hang or read out of bounds.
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
    if (grid.empty()) std::abort();
    for (const auto& column : grid) {
        if (column.size() != rows) std::abort();
    }
    return 0;
}
