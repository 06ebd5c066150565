#include <gtest/gtest.h>

#include <sqlite3.h>

#include "platform/log/log.hpp"
#include "platform/services/service_file.hpp"
#include "support/run_program.hpp"

using platform::services::ServiceFile;

TEST(ServiceFile, KeepsValuesAcrossOpeningsAndKeepsKeysAsData) {
    test_support::TempDir dir;
    const auto path = dir.path() / ServiceFile::file_name;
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
