/*
 * Checks that a window's place, size and fullscreen flag survive being written to a file and read
 * back, and that bad files and folders do no more than warn. Reading gives `std::nullopt` when
 * there is nothing usable, and writing gives false when it fails. The functions under test take no
 * log, yet their messages reach the `Log` alive at the time, so each test creates one before
 * calling them.
 */
#include "app/window_memory.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/log.hpp"
#include "support/run_program.hpp"

namespace app {
namespace {

using platform::log::Level;

TEST(WindowMemory, AWindowKeptInAFileComesBackFromIt) {
    test_support::TempDir dir;
    platform::log::Log log({.to_stderr = false, .capture = true});
    const auto file = dir.path() / "config" / "parador" / "window.conf";  // the folders are made
    EXPECT_EQ(read_window_memory(file), std::nullopt) << "no file yet: the first start";

    // A negative x is a valid place and has to survive the round trip.
    const WindowMemory left{{-1200, 35, 405, 720}, true};
    ASSERT_TRUE(write_window_memory(file, left));
    EXPECT_EQ(read_window_memory(file), left);
    const WindowMemory moved{{300, 200, 540, 960}, false};
    ASSERT_TRUE(write_window_memory(file, moved));
    EXPECT_EQ(read_window_memory(file), moved);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
    // The first read, of a file that did not exist, must not have warned either.
    EXPECT_TRUE(log.lines().empty());
}

TEST(WindowMemory, ADamagedFileIsIgnoredWithAWarningNamingIt) {
    // An empty file counts as damaged, unlike a missing one. Parsing is strict: a space after a
    // number, a value too big for 32 bits or one stray line spoils the whole file.
    const std::vector<std::string> damaged{
        "",
        "x=1\ny=2\nwidth=300\n" "fullscreen=false\n",                 // no height
        "x=1\ny=2\nwidth=0\nheight=500\nfullscreen=false\n",          // no size
        "x=1\ny=2\nwidth=300\nheight=-5\nfullscreen=false\n",
        "x=1\ny=two\nwidth=300\nheight=500\nfullscreen=false\n",
        "x=1 \ny=2\nwidth=300\nheight=500\nfullscreen=false\n",
        "x=99999999999\ny=2\nwidth=300\nheight=500\nfullscreen=false\n",
        "x=1\ny=2\nwidth=300\nheight=500\nfullscreen=maybe\n",
        "x=1\ny=2\nwidth=300\nheight=500\nfullscreen=false\nnot a setting\n",
        [] {
            using namespace std::string_literals;
            // The literal is split because \000 would be read as a single octal escape. The `s`
            // suffix keeps the bytes after the NUL; a plain C string would end at width=3.
            return "x=1\ny=2\nwidth=3\0" "00\nheight=500\nfullscreen=false\n"s;  // a NUL inside a number
        }(),
    };
    test_support::TempDir dir;
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        // A new log for each case, so that a warning from an earlier one cannot satisfy the check.
        platform::log::Log log({.to_stderr = false, .capture = true});
        const auto file = dir.write("window.conf", text);
        EXPECT_EQ(read_window_memory(file), std::nullopt);
        EXPECT_TRUE(log.contains_fragment(Level::warning, file.string() + " are damaged"));
    }
}

TEST(WindowMemory, AFolderThatCannotBeWrittenIsAWarningNotAFailure) {
    test_support::TempDir dir;
    platform::log::Log log({.to_stderr = false, .capture = true});
    // A plain file takes the name of the parent folder, so the folders cannot be created beneath
    // it.
    const auto blocker = dir.write("config", "a file where the folder should be");
    EXPECT_FALSE(write_window_memory(blocker / "parador" / "window.conf", {{0, 0, 300, 500}, false}));
    EXPECT_TRUE(log.contains_fragment(Level::warning, "Cannot keep the window's place in " + (blocker / "parador").string()));
}

}  // namespace
}  // namespace app
