// Every line the games-services behaviour writes, letter for letter, each from the event that
// writes it (the review, share and reminder behaviours write none).
#include <gtest/gtest.h>

#include <functional>

#include "services/games_fixture.hpp"

using platform::log::Level;
using test_support::GamesFixture;

namespace {

struct GamesLogCase {
    const char* what;
    std::function<void(GamesFixture&)> drive;
    Level level;
    const char* line;
};

const GamesLogCase games_cases[] = {
    {"sign-in succeeded", [](GamesFixture& f) { f.sdk->finish_sign_in(true); }, Level::debug, "Logged in successfully"},
    {"sign-in failed", [](GamesFixture& f) { f.sdk->finish_sign_in(false); }, Level::warning, "Login Failed"},
};

}  // namespace

TEST(GamesLogLines, EachEventWritesItsOneLine) {
    for (const GamesLogCase& c : games_cases) {
        SCOPED_TRACE(c.what);
        GamesFixture f;
        f.load();
        f.harness.log.clear();
        c.drive(f);
        ASSERT_EQ(f.harness.log.lines().size(), 1u);
        EXPECT_EQ(f.harness.log.lines()[0].level, c.level);
        EXPECT_EQ(f.harness.log.lines()[0].text, c.line);
    }
}

TEST(GamesLogLines, TheOtherOperationsWriteNothing) {
    GamesFixture f;
    f.load();
    f.sdk->finish_sign_in(true);
    f.harness.log.clear();
    f.all_four();
    EXPECT_TRUE(f.harness.log.lines().empty());
}
