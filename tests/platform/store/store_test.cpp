/*
 * Exercises a typed key-value store through its setters, getters, `save()` and destructor, with
 * two kinds of backend behind it. Values go in by key, wait as pending changes and reach the
 * backend as one batch per save; the tests follow them through `pending()`, the getters and what
 * the backend took. `RecordingBackend` puts its batches in a shared record, so they can be read
 * after the store has gone, and failures are checked through the captured log.
 */
#include "platform/store/store.hpp"

#include <map>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/log/log.hpp"

namespace platform::store {
namespace {

using log::Level;

/// Copies every write it gets into `writes` (shared, so it outlives the store), and starts
/// from `initial`.
struct Recorded {
    // One map per write that did not throw, in call order, so the size counts the writes and the
    // index picks a batch.
    std::vector<std::map<std::string, Value>> writes;
};

class RecordingBackend final : public Backend {
public:
    explicit RecordingBackend(std::shared_ptr<Recorded> record, std::vector<std::pair<std::string, Value>> initial = {})
        : record_(std::move(record)), initial_(std::move(initial)) {}

    std::vector<std::pair<std::string, Value>> load() override { return initial_; }
    bool write(const std::vector<std::pair<std::string_view, const Value*>>& changes) override {
        // Thrown before a batch is added, so a write that throws leaves no trace in the record.
        if (throw_on_write) throw std::runtime_error("disk on fire");
        auto& batch = record_->writes.emplace_back();
        for (const auto& [key, value] : changes) {
            // The change list holds views and pointers, so key and value are copied to last beyond
            // this call. A map would silently drop a repeated key; the result of `emplace` brings
            // it to light.
            EXPECT_TRUE(batch.emplace(std::string(key), *value).second) << "key sent twice: " << key;
        }
        return true;
    }

    bool throw_on_write = false;

private:
    std::shared_ptr<Recorded> record_;
    std::vector<std::pair<std::string, Value>> initial_;
};

class StoreTest : public ::testing::Test {
protected:
    // A fixture member outlives the stores local to a test body, so what their destructors log is
    // still captured.
    log::Log log_{{.to_stderr = false, .capture = true, .file = {}}};
};

TEST_F(StoreTest, ReadsReturnTheValueOnlyForTheMatchingType) {
    Store store(std::make_unique<MemoryBackend>());
    store.set_int("pontos_7", 12);
    store.set_float("ratio", 0.5f);
    store.set_string("nome", "Campeão");

    struct Case {
        const char* key;
        std::int32_t as_int;
        float as_float;
        const char* as_string;
    };
    // Each row gives what the three plain reads return. A value is not converted: "ratio" holds
    // 0.5 and reads as int 0 and as an empty string.
    const Case cases[] = {
        {"pontos_7", 12, 0.0f, ""},
        {"ratio", 0, 0.5f, ""},
        {"nome", 0, 0.0f, "Campeão"},
        {"missing", 0, 0.0f, ""},
        {"pontos_", 0, 0.0f, ""},  // a prefix of a key is another key
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.get_int(c.key), c.as_int);
        EXPECT_EQ(store.get_float(c.key), c.as_float);
        EXPECT_EQ(store.get_string(c.key), c.as_string);

        // The default passed is returned exactly where the plain read gave the type's zero.
        const bool is_int = c.key == std::string_view("pontos_7");
        const bool is_float = c.key == std::string_view("ratio");
        const bool is_string = c.key == std::string_view("nome");
        // The fallbacks differ from the types' zeros, so a returned default can be told from a
        // plain miss: "ratio" read as int gives -3, read as float still 0.5.
        EXPECT_EQ(store.get_int(c.key, -3), is_int ? c.as_int : -3);
        EXPECT_EQ(store.get_float(c.key, -2.5f), is_float ? c.as_float : -2.5f);
        EXPECT_EQ(store.get_string(c.key, "fallback"), is_string ? c.as_string : "fallback");
    }
}

TEST_F(StoreTest, AWriteReplacesValueAndType) {
    Store store(std::make_unique<MemoryBackend>());
    store.set_int("k", 5);
    store.set_int("k", 6);
    EXPECT_EQ(store.get_int("k"), 6);

    store.set_string("k", "x");
    EXPECT_EQ(store.get_int("k", -1), -1);
    EXPECT_EQ(store.get_string("k"), "x");

    store.set_float("k", 1.25f);
    EXPECT_EQ(store.get_string("k", "gone"), "gone");
    EXPECT_EQ(store.get_float("k"), 1.25f);
    // Four writes went to "k", but pending counts keys, not writes.
    EXPECT_EQ(store.pending(), 1u);
}

TEST_F(StoreTest, SaveSendsOnlyChangedKeysWithTheirLastValue) {
    auto record = std::make_shared<Recorded>();
    Store store(std::make_unique<RecordingBackend>(
        record, std::vector<std::pair<std::string, Value>>{{"loaded", Value(std::int32_t{7})}, {"ratio", Value(0.5f)}}));
    EXPECT_EQ(store.get_int("loaded"), 7);
    EXPECT_EQ(store.pending(), 0u) << "loaded values are not changes";

    EXPECT_TRUE(store.save());
    // A save with nothing pending succeeds without reaching the backend's `write`.
    EXPECT_TRUE(record->writes.empty()) << "nothing changed, nothing to write";

    store.set_int("a", 1);
    store.set_int("a", 2);
    store.set_string("b", "x");
    store.set_float("ratio", 0.5f);  // the value it already holds: not a change
    // "a" counts once for its two writes and "b" once; "ratio" equals its loaded 0.5 and adds
    // nothing.
    EXPECT_EQ(store.pending(), 2u);
    ASSERT_TRUE(store.save());
    ASSERT_EQ(record->writes.size(), 1u);
    // Comparing the whole map also catches extra keys: "a" arrives as 2, not 1, and neither
    // "loaded" nor "ratio" is sent.
    EXPECT_EQ(record->writes[0], (std::map<std::string, Value>{{"a", Value(std::int32_t{2})}, {"b", Value("x")}}));
    EXPECT_EQ(store.pending(), 0u);

    // A change of type alone makes "a" pending again, while "b", already saved, stays out of the
    // second batch.
    store.set_string("a", "now text");
    ASSERT_TRUE(store.save());
    ASSERT_EQ(record->writes.size(), 2u);
    EXPECT_EQ(record->writes[1], (std::map<std::string, Value>{{"a", Value("now text")}}));
}

TEST_F(StoreTest, AFailedSaveKeepsTheChangesForTheNextSave) {
    auto backend = std::make_unique<MemoryBackend>();
    // Taken before the move, because the store owns the backend from then on; the reference is
    // good as long as the store lives.
    MemoryBackend& memory = *backend;
    Store store(std::move(backend));

    memory.fail_writes = true;
    store.set_int("pontos_7", 3);
    store.set_string("nome", "Campeão");
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(log_.contains_fragment(Level::error, "save failed"));
    EXPECT_EQ(store.pending(), 2u);
    EXPECT_EQ(store.get_int("pontos_7"), 3);
    EXPECT_EQ(store.get_string("nome"), "Campeão");

    store.set_int("pontos_7", 4);
    EXPECT_FALSE(store.save());
    // Two saves have failed by now, and the backend's counter has not moved for either.
    EXPECT_EQ(memory.writes, 0u);

    memory.fail_writes = false;
    EXPECT_TRUE(store.save());
    // The two keys kept from the failed saves go out in a single write, which leaves nothing
    // pending.
    EXPECT_EQ(memory.writes, 1u);
    EXPECT_EQ(store.pending(), 0u);
    EXPECT_EQ(store.get_int("pontos_7"), 4);
}

TEST_F(StoreTest, ABackendThatThrowsIsAFailedSave) {
    auto record = std::make_shared<Recorded>();
    auto backend = std::make_unique<RecordingBackend>(record);
    RecordingBackend& recording = *backend;
    Store store(std::move(backend));

    recording.throw_on_write = true;
    store.set_int("a", 1);
    // The exception stops inside `save()`: the caller sees false, and the exception's text ends up
    // in the error log.
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(log_.contains_fragment(Level::error, "disk on fire"));
    EXPECT_EQ(store.pending(), 1u);
    recording.throw_on_write = false;  // the destructor's flush then goes through
}

TEST_F(StoreTest, DestructionFlushesPendingChanges) {
    auto record = std::make_shared<Recorded>();
    {
        // The inner scope ends the store's life before the checks, so the second batch can come
        // from nothing but its destructor.
        Store store(std::make_unique<RecordingBackend>(record));
        store.set_int("a", 1);
        ASSERT_TRUE(store.save());
        store.set_int("b", 2);
    }
    // Fatal on a mismatch, since the next line indexes the second batch. That batch holds "b"
    // alone, as "a" went out with the explicit save.
    ASSERT_EQ(record->writes.size(), 2u);
    EXPECT_EQ(record->writes[1], (std::map<std::string, Value>{{"b", Value(std::int32_t{2})}}));

    // A backend that fails or throws at shutdown is logged, not thrown out of the destructor.
    {
        auto backend = std::make_unique<RecordingBackend>(record);
        backend->throw_on_write = true;
        Store store(std::move(backend));
        store.set_int("c", 3);
    }
    EXPECT_TRUE(log_.contains_fragment(Level::error, "save failed"));
}

}  // namespace
}  // namespace platform::store
