#include "app/folders.hpp"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace app {
namespace {

/// Sets (or with nullopt unsets) environment variables for the test's length.
class Environment {
public:
    void set(const char* name, std::optional<std::string> value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        apply(name, value);
    }
    ~Environment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) apply(it->first, it->second);
    }

private:
    static void apply(const char* name, const std::optional<std::string>& value) {
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(Folders, FollowTheXdgBaseDirectoryRules) {
    struct Case {
        std::string what;
        std::optional<std::string> value;
        std::string data, cache, config;
    };
    const std::vector<Case> cases{
        {"unset: under the home folder", std::nullopt, "/home/keeper/.local/share/parador", "/home/keeper/.cache/parador",
         "/home/keeper/.config/parador"},
        {"empty: as unset", "", "/home/keeper/.local/share/parador", "/home/keeper/.cache/parador", "/home/keeper/.config/parador"},
        {"relative: invalid, so ignored", "relative/dir", "/home/keeper/.local/share/parador", "/home/keeper/.cache/parador",
         "/home/keeper/.config/parador"},
        {"absolute: taken", "/srv/xdg", "/srv/xdg/parador", "/srv/xdg/parador", "/srv/xdg/parador"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Environment environment;
        environment.set("HOME", "/home/keeper");
        for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"}) environment.set(name, c.value);
        EXPECT_EQ(data_folder(), c.data);
        EXPECT_EQ(cache_folder(), c.cache);
        EXPECT_EQ(config_folder(), c.config);
    }
}

TEST(Folders, WithoutHomeTheAccountsHomeFolderServes) {
    Environment environment;
    environment.set("HOME", std::nullopt);
    environment.set("XDG_CACHE_HOME", std::nullopt);
    const std::filesystem::path cache = cache_folder();
    EXPECT_TRUE(cache.is_absolute()) << cache;
    EXPECT_EQ(cache.filename(), "parador");
    EXPECT_EQ(cache.parent_path().filename(), ".cache");
}

}  // namespace
}  // namespace app
