/*
 * Checks that remembered font files spare a lookup while they still hold, and that a memory which
 * no longer holds is replaced. The fixture hands the memory's path and a counting lookup to
 * remembered_font_files, so lookups_ tells whether an answer came from the memory file or from
 * look_up(). Each test has its own temporary folder, and a path left empty means that there is no
 * memory.
 */
#include "platform/render/font_memory.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::render::FontFiles;
using platform::render::remembered_font_files;

/// A folder with two font files, and a lookup that counts how often it is asked.
class FontMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "parador-fonts-XXXXXX").string();
        // mkdtemp writes the folder's final name over the X's, so it needs a string it may change.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        regular_ = dir_ / "Regular.ttf";
        bold_ = dir_ / "Bold.ttf";
        for (const fs::path& font : {regular_, bold_}) std::ofstream(font) << "font";
    }
    void TearDown() override {
        // With an error code, a clean-up that fails does not throw out of the teardown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Answers with the current members, so a test changes the lookup's result by assigning bold_.
    FontFiles look_up() {
        ++lookups_;
        return {regular_, bold_};
    }
    FontFiles remembered() {
        return remembered_font_files(memory_, [this] { return look_up(); });
    }

    fs::path dir_;
    fs::path regular_;
    fs::path bold_;
    fs::path memory_;
    int lookups_ = 0;
};

TEST_F(FontMemoryTest, ALaterStartTakesTheRememberedFilesWithoutALookup) {
    memory_ = dir_ / "cache" / "fonts";  // the cache folder is made when missing

    const FontFiles first = remembered();
    const FontFiles second = remembered();
    EXPECT_EQ(lookups_, 1);
    EXPECT_EQ(second.regular, regular_);
    EXPECT_EQ(second.bold, bold_);
    EXPECT_EQ(first.regular, second.regular);
}

TEST_F(FontMemoryTest, AMemoryThatNoLongerHoldsIsLookedUpAgainAndRewritten) {
    memory_ = dir_ / "fonts";
    // Together the cases show what a usable memory holds: the regular file's path, then the bold
    // one's, both absolute, both naming existing files, each ended by a newline.
    const struct {
        const char* why;
        std::string memory;  ///< the memory's content; "REMOVE BOLD" takes the bold file away instead
    } cases[] = {
        {"a file it names is gone", "REMOVE BOLD"},
        {"one line only", regular_.string() + '\n'},
        {"no last line's end", regular_.string() + '\n' + bold_.string()},
        {"a relative path", "Regular.ttf\nBold.ttf\n"},
        {"a folder named", dir_.string() + '\n' + bold_.string() + '\n'},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::ofstream(bold_) << "font";
        // Makes sure a memory exists before it is spoiled; taking the bold file away proves
        // something only if the memory names it.
        remembered();
        if (std::string(c.memory) == "REMOVE BOLD") {
            fs::remove(bold_);
            bold_ = dir_ / "Other-Bold.ttf";  // the lookup now answers another bold file
            std::ofstream(bold_) << "font";
        } else {
            std::ofstream(memory_, std::ios::trunc) << c.memory;
        }
        // Counts just the two calls below: the first has to look up, the second must find the
        // rewritten memory.
        lookups_ = 0;
        EXPECT_EQ(remembered().bold, bold_);
        EXPECT_EQ(lookups_, 1);
        EXPECT_EQ(remembered().bold, bold_);  // and the fresh answer is remembered
        EXPECT_EQ(lookups_, 1);
        bold_ = dir_ / "Bold.ttf";
    }
}

TEST_F(FontMemoryTest, NoMemoryMeansALookupEachTimeAndNoFileIsWritten) {
    remembered();
    remembered();
    EXPECT_EQ(lookups_, 2);
    // The two fonts from the set-up are still the folder's only entries.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(FontMemoryTest, AFailedLookupIsNotRemembered) {
    memory_ = dir_ / "fonts";
    int asked = 0;
    // Empty paths are how a lookup reports that it found nothing.
    const auto none = [&asked] {
        ++asked;
        return FontFiles{};
    };
    EXPECT_TRUE(remembered_font_files(memory_, none).regular.empty());
    EXPECT_TRUE(remembered_font_files(memory_, none).regular.empty());
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(fs::exists(memory_));
}

}  // namespace
