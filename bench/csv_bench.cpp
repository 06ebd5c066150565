// Splitting a product list as large as the text cap (1 MiB), in the shapes that stretch the grid
// most, next to a list of ordinary five-field lines of the same size, in the same run:
//   BM_SplitList/<shape> vs BM_SplitList/0 (ordinary lines): aim, every shape within a frame's
//   budget (16.7 ms) and the grid held at most a few MB ("grid_bytes", the heap it keeps).
#include <malloc.h>

#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/http/request.hpp"
#include "promo/csv_reader.hpp"

namespace {

constexpr std::size_t size = platform::http::text_body_cap;

std::string shaped(int shape) {
    switch (shape) {
        case 1: return std::string(size, ',');  // one line of empty fields
        case 2: return std::string(size, '\n');  // empty lines
        case 3: return std::string(size / 2, ',') + std::string(size / 2, '\n');  // the widest and longest grid
        case 4: {  // the characters that matter to the reader, at random
            std::mt19937 random(7);
            const std::string alphabet = ",\"\r\nab ";
            std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
            std::string text(size, ' ');
            for (char& c : text) c = alphabet[pick(random)];
            return text;
        }
        default: {
            std::string text;
            while (text.size() < size) text += "\"Goal Rush, Deluxe\",http://127.0.0.1/p.png,1.99,market://details?id=a,Fast.\r\n";
            return text;
        }
    }
}

std::size_t heap_in_use() { return mallinfo2().uordblks; }

void BM_SplitList(benchmark::State& state) {
    const std::string text = shaped(static_cast<int>(state.range(0)));
    std::size_t held = 0;
    for (auto _ : state) {
        const std::size_t before = heap_in_use();
        const CsvGrid grid = CSVReader::SplitCsvGrid(text);
        held = heap_in_use() - before;
        benchmark::DoNotOptimize(grid.cell(0, 0));
    }
    state.counters["grid_bytes"] = static_cast<double>(held);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SplitList)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
