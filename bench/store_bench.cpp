// Saved-state store costs, each next to a baseline measured in the same run:
//   BM_StoreRead      vs BM_MapRead_Baseline          (a read per frame; aim: <= 2x)
//   BM_StoreSave100   vs BM_RawSqliteSave100_Baseline (a save of 100 keys; aim: <= 1.5x)

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/log/log.hpp"
#include "platform/store/sqlite_backend.hpp"
#include "platform/store/store.hpp"

namespace {

namespace fs = std::filesystem;
using platform::store::MemoryBackend;
using platform::store::SqliteBackend;
using platform::store::Store;

/// ~200 keys shaped like the game's: per-round stats for 40 rounds.
const std::vector<std::string>& read_keys() {
    // Built on the first call and kept until the program ends, so both read benchmarks look up the
    // very same strings and views into them stay valid.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const char* stem : {"pontos_", "golos_", "nºjogos_", "defesas_", "vitorias_"}) {
            // Five stems with 40 numbers each give 200 keys, from "pontos_0" to "vitorias_39".
            for (int i = 0; i < 40; ++i) k.push_back(stem + std::to_string(i));
        }
        return k;
    }();
    return keys;
}

/// The same shuffled visiting order for both read benchmarks.
const std::vector<std::size_t>& read_order() {
    static const std::vector<std::size_t> order = [] {
        // 200 keys times 8 make 1600 visits; filling with i % 200 before the shuffle puts each key
        // in exactly eight times.
        std::vector<std::size_t> o(read_keys().size() * 8);
        for (std::size_t i = 0; i < o.size(); ++i) o[i] = i % read_keys().size();
        // The fixed seed repeats the same order from run to run, so timings with one standard
        // library stay comparable.
        std::shuffle(o.begin(), o.end(), std::mt19937(42));
        return o;
    }();
    return order;
}

void BM_StoreRead(benchmark::State& state) {
    const auto& keys = read_keys();
    const auto& order = read_order();
    Store store(std::make_unique<MemoryBackend>());
    for (std::size_t i = 0; i < keys.size(); ++i) store.set_int(keys[i], static_cast<std::int32_t>(i));
    // The views are made before the timed loop, which then measures lookups alone. They point into
    // the static keys, which outlive them.
    std::vector<std::string_view> views(keys.begin(), keys.end());

    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.get_int(views[order[i]]));
        // Wraps by comparison instead of a modulo, which would add a division to each timed read.
        if (++i == order.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreRead);

// Keys, order and loop match the store's benchmark, so the difference in time comes from the
// lookup. The map is searched with strings that already exist, so no temporary key is built.
void BM_MapRead_Baseline(benchmark::State& state) {
    const auto& keys = read_keys();
    const auto& order = read_order();
    std::unordered_map<std::string, int> map;
    for (std::size_t i = 0; i < keys.size(); ++i) map.emplace(keys[i], static_cast<int>(i));

    std::size_t i = 0;
    for (auto _ : state) {
        const auto it = map.find(keys[order[i]]);
        benchmark::DoNotOptimize(it == map.end() ? 0 : it->second);
        if (++i == order.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MapRead_Baseline);

/// A fresh folder under the system temp folder, removed when done.
class TempDir {
public:
    TempDir() {
        // mkdtemp needs the six X's at the end and overwrites them in place, hence a mutable
        // string and not a literal.
        std::string pattern = (fs::temp_directory_path() / "parador-store-bench-XXXXXX").string();
        // On failure the path stays empty, which the benchmarks test before they use the folder.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        // With an error code remove_all reports a failed removal without throwing a filesystem
        // error, which must not leave a destructor.
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    // A copy would remove the same folder a second time, perhaps while the other still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::vector<std::string> save_keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i) keys.push_back("pontos_" + std::to_string(i));
    return keys;
}

void BM_StoreSave100(benchmark::State& state) {
    platform::log::Log log({.to_stderr = true, .capture = false, .file = {}});
    // Declared before the store, so it is destroyed after it: the folder goes only once the store
    // has let go of its database.
    TempDir dir;
    if (dir.path().empty()) return state.SkipWithError("no temp folder");
    const auto keys = save_keys();
    Store store(std::make_unique<SqliteBackend>(dir.path() / SqliteBackend::file_name));

    std::int32_t generation = 0;
    for (auto _ : state) {
        // A new number each time means that all 100 values differ from those of the save before,
        // so no iteration saves unchanged data.
        ++generation;
        for (const auto& key : keys) store.set_int(key, generation);
        if (!store.save()) return state.SkipWithError("save failed");
    }
    // Counts keys, not saves: 50 iterations report 5000 items.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_StoreSave100)->Unit(benchmark::kMicrosecond);

void BM_RawSqliteSave100_Baseline(benchmark::State& state) {
    TempDir dir;
    if (dir.path().empty()) return state.SkipWithError("no temp folder");
    const auto keys = save_keys();

    sqlite3* db = nullptr;
    const std::string file = (dir.path() / "raw.db").string();
    // The setup runs only if the open succeeded. A failed open can still leave a handle to
    // release, and closing a null one does nothing, so one branch serves both failures. With WAL,
    // synchronous=FULL syncs the log at each commit, and that cost belongs in the baseline.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        sqlite3_exec(db,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; "
                     "CREATE TABLE saved_state(key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return state.SkipWithError("cannot set up the database");
    }
    // Prepared once outside the loop, so the timing covers running the statement and not parsing
    // it.
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO saved_state(key, value) VALUES(?1, ?2)", -1, &insert, nullptr);

    int generation = 0;
    for (auto _ : state) {
        ++generation;
        // One transaction around the 100 inserts means one commit per iteration; without it each
        // insert would commit by itself. IMMEDIATE takes the write lock here and not at the first
        // insert.
        bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (const auto& key : keys) {
            // SQLITE_STATIC lets SQLite read the key's bytes without copying them, which holds
            // because the keys stay unchanged until after the statement is finalized.
            sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(insert, 2, generation);
            // After a failure the remaining steps are skipped, but the reset still runs, since a
            // statement must be reset before it is bound again.
            ok = ok && sqlite3_step(insert) == SQLITE_DONE;
            sqlite3_reset(insert);
        }
        ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        // Breaks out instead of returning, so the statement and the database are still released
        // below; closing also rolls back a transaction left open.
        if (!ok) {
            state.SkipWithError(sqlite3_errmsg(db));
            break;
        }
    }
    // The statement goes first: sqlite3_close refuses to close a database that still has
    // unfinalized statements.
    sqlite3_finalize(insert);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_RawSqliteSave100_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
