#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/behaviour.hpp"
#include "services/gpgs_ids.hpp"

namespace platform::services {
class GamesPlatform;
}

/// Signs the player in to the games service when its screen loads, posts the lifetime saves
/// to the saved-goals leaderboard, unlocks the game's achievement and opens the service's own
/// screens. The four operations do nothing until the player is signed in.
class PlayGamesRanking final : public platform::engine::Behaviour {
public:
    std::int32_t Total_de_Defesas = 0;
    std::string leaderboardID{GPGSIds::leaderboard_leaderboard__saved_goals};
    std::string achievementID{GPGSIds::achievement_achievement};

    /// The platform handle, shared by every instance: set up by the first one that starts in
    /// this game and never cleared (null until then).
    static ::platform::services::GamesPlatform*& platform();

    void on_start() override;

    void AddScoreToLeaderboard();
    void ShowLeaderboard();
    void ShowAchievements();
    void UnlockAchievement();

private:
    /// The handle once the local user is signed in, else null.
    ::platform::services::GamesPlatform* signed_in() const;
};
