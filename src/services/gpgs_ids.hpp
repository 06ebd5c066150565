#pragma once

#include "app/build_settings.hpp"

/// The games service's ids of this game (settings of the build).
class GPGSIds {
public:
    static constexpr std::string_view achievement_achievement = build_settings::games_achievement_id;
    static constexpr std::string_view leaderboard_leaderboard__saved_goals = build_settings::games_leaderboard_id;
};
