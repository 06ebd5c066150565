/*
 * Checks that split_records gives back what join_records was given, even when fields are empty or
 * hold the very characters that separate fields and records.
 */
#include <gtest/gtest.h>

#include "platform/services/records.hpp"

using platform::services::join_records;
using platform::services::Record;
using platform::services::split_records;

TEST(Records, TabsLineBreaksAndBackslashesInsideFieldsComeBackAsTheyWere) {
    const std::vector<Record> records{{"1", "Hey\tthere", "line\nbreak", "back\\slash\\"}, {""}, {"", "", "last"}};
    EXPECT_EQ(split_records(join_records(records)), records);
    EXPECT_TRUE(split_records("").empty());
    EXPECT_EQ(split_records("a\tb"), (std::vector<Record>{{"a", "b"}})) << "a last line without its break";
}
