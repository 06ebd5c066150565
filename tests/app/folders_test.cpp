/*
 * Sets the home and XDG variables and compares the four folders the app then chooses for data,
 * cache, config and state. Each variable must be absolute to count; otherwise the folder falls
 * back to its usual place under the home folder.
 */
#include "app/folders.hpp"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/environment.hpp"

namespace app {
namespace {

using test_support::Environment;

// One value goes to all four variables at once. With /srv/xdg the four answers are therefore the
// same, /srv/xdg/parador, while relative/dir is passed over and the cache stays in
// /home/keeper/.cache/parador.
TEST(Folders, FollowTheXdgBaseDirectoryRules) {
    struct Case {
        std::string what;
        // No value means that the variable is unset, which is a different input from an empty
        // string.
        std::optional<std::string> value;
        std::string data, cache, config, state;
    };
    const std::vector<Case> cases{
        {"unset: under the home folder", std::nullopt, "/home/keeper/.local/share/parador", "/home/keeper/.cache/parador",
         "/home/keeper/.config/parador", "/home/keeper/.local/state/parador"},
        {"empty: as unset", "", "/home/keeper/.local/share/parador", "/home/keeper/.cache/parador", "/home/keeper/.config/parador",
         "/home/keeper/.local/state/parador"},
        {"relative: invalid, so ignored", "relative/dir", "/home/keeper/.local/share/parador", "/home/keeper/.cache/parador",
         "/home/keeper/.config/parador", "/home/keeper/.local/state/parador"},
        {"absolute: taken", "/srv/xdg", "/srv/xdg/parador", "/srv/xdg/parador", "/srv/xdg/parador", "/srv/xdg/parador"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Environment environment;
        environment.set("HOME", "/home/keeper");
        for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) environment.set(name, c.value);
        EXPECT_EQ(data_folder(), c.data);
        EXPECT_EQ(cache_folder(), c.cache);
        EXPECT_EQ(config_folder(), c.config);
        EXPECT_EQ(state_folder(), c.state);
    }
}

TEST(Folders, WithoutHomeTheAccountsHomeFolderServes) {
    Environment environment;
    environment.set("HOME", std::nullopt);
    // This has to be unset too, or an absolute value in it would decide the folder without any
    // home.
    environment.set("XDG_CACHE_HOME", std::nullopt);
    const std::filesystem::path cache = cache_folder();
    // The account's home differs between machines, so only the shape is checked: absolute, and
    // ending in .cache/parador.
    EXPECT_TRUE(cache.is_absolute()) << cache;
    EXPECT_EQ(cache.filename(), "parador");
    EXPECT_EQ(cache.parent_path().filename(), ".cache");
}

}  // namespace
}  // namespace app
