/*
 * Checks where the services' keys and values live: in memory before a path is opened, in an SQLite
 * table afterwards, and in memory alone when the file cannot be used. A ServiceFile made directly
 * writes a changed value at once, while the one belonging to an engine gathers changes and writes
 * them at the next frame or when the engine ends. Further connections to the same path show what
 * has really reached the file.
 */
#include <gtest/gtest.h>

#include <optional>

#include <sqlite3.h>

#include "platform/log/log.hpp"
#include "platform/services/service_file.hpp"
#include "support/harness.hpp"
#include "support/run_program.hpp"

using platform::services::ServiceFile;

TEST(ServiceFile, KeepsValuesAcrossOpeningsAndKeepsKeysAsData) {
    test_support::TempDir dir;
    const auto path = dir.path() / ServiceFile::file_name;
    // Pasted into a statement, this key would close the string and drop the table; it must come
    // back as an ordinary key.
    const std::string odd_key = "x'); DROP TABLE service_state; --";
    {
        ServiceFile file;
        file.set("before.open", "kept");  // set in memory, then carried into the file
        file.open(path);
        file.set("consent.answer", "accepted");
        file.set("consent.answer", "declined");
        file.set(odd_key, "it's a value");
    }
    ServiceFile again;
    EXPECT_FALSE(again.get("consent.answer"));
    again.open(path);
    EXPECT_EQ(again.get("consent.answer"), "declined");
    EXPECT_EQ(again.get("before.open"), "kept");
    EXPECT_EQ(again.get(odd_key), "it's a value");
    EXPECT_FALSE(again.get("missing"));
}

TEST(ServiceFile, AFileThatCannotBeUsedLeavesTheValuesInMemoryWithAWarning) {
    platform::log::Log log{{.to_stderr = false, .capture = true}};
    test_support::TempDir dir;
    const auto path = dir.write(ServiceFile::file_name, "this is not a database, only text long enough to be read as a header");
    ServiceFile file;
    file.open(path);
    file.set("k", "v");
    EXPECT_EQ(file.get("k"), "v");
    EXPECT_TRUE(log.contains_fragment(platform::log::Level::warning, "cannot be used"));
}

TEST(ServiceFile, AValueSetAgainUnchangedIsNotWrittenAgain) {
    test_support::TempDir dir;
    const auto path = dir.path() / ServiceFile::file_name;
    ServiceFile file;
    file.open(path);
    file.set("review.starts", "3");
    // Another hand changes the file: only a write of this file's own would put "3" back.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Changes the row behind the ServiceFile's back, so its memory still says "3" while the file
    // says "elsewhere".
    ASSERT_EQ(sqlite3_exec(db, "UPDATE service_state SET value = 'elsewhere' WHERE key = 'review.starts'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // Equal to the value in memory, so nothing is written and "elsewhere" survives.
    file.set("review.starts", "3");
    ServiceFile reader;
    reader.open(path);
    EXPECT_EQ(reader.get("review.starts"), "elsewhere") << "the unchanged value was not written (nor synced) again";
    file.set("review.starts", "4");
    ServiceFile after;
    after.open(path);
    EXPECT_EQ(after.get("review.starts"), "4") << "a changed one is";
}

namespace {
/// What another connection reads under `key` in the file, if anything.
std::optional<std::string> in_file(const std::filesystem::path& path, const std::string& key) {
    // A new reader on each call has no values of its own, so it cannot return what the file under
    // test is still holding in memory.
    ServiceFile reader;
    reader.open(path);
    return reader.get(key);
}
}  // namespace

TEST(ServiceFile, TheEnginesFileWritesAFramesChangesTogetherAtTheNextFrame) {
    test_support::TempDir dir;
    const auto path = dir.path() / ServiceFile::file_name;
    {
        test_support::Harness h;
        ServiceFile& file = ServiceFile::of(h.engine);
        file.open(path);
        // What a start does in its first frame: several small changes, one after the other.
        file.set("notify.last_id", "1");
        file.set("notify.scheduled", "1\tchannel_id");
        // The same key a second time within the frame: the file must end up with the later value.
        file.set("notify.last_id", "2");
        EXPECT_EQ(file.get("notify.last_id"), "2") << "reads see the change at once";
        EXPECT_FALSE(in_file(path, "notify.last_id")) << "the file waits for the frame to end";
        h.frames(1);
        EXPECT_EQ(in_file(path, "notify.last_id"), "2");
        EXPECT_EQ(in_file(path, "notify.scheduled"), "1\tchannel_id");
        // No frame follows, so only the harness's destruction at the end of this block can write
        // it.
        file.set("consent.answer", "accepted");
    }
    EXPECT_EQ(in_file(path, "consent.answer"), "accepted") << "the engine's end writes what is still gathered";
}
