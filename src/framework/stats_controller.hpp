#pragma once

#include <string>
#include <string_view>

namespace game_core {

/// The player's lifetime statistics, each an int under a fixed key of the saved-state store.
/// Keeps nothing itself: every read and write goes to the store (writes are not saved here).
class StatsController {
public:
    StatsController() = delete;

    static int score();  ///< lifetime goals conceded
    static void score(int value);
    static int superScore();  ///< lifetime saves
    static void superScore(int value);
    static int level();  ///< best match level reached
    static void level(int value);
    static int coins();  ///< the coin balance
    static void coins(int value);

    static int GetIntByName(std::string_view key);
    static float GetFloatByName(std::string_view key);
    static std::string GetStringByName(std::string_view key);
};

}  // namespace game_core
