#pragma once

#include <memory>
#include <string>

#include "platform/services/games.hpp"
#include "services/play_games_ranking.hpp"
#include "support/harness.hpp"

namespace test_support {

/// The game's leaderboard and achievement ids, as the games service's calls name them.
inline const std::string leaderboard{GPGSIds::leaderboard_leaderboard__saved_goals};
inline const std::string achievement{GPGSIds::achievement_achievement};

/// A screen holding `PlayGamesRanking` over the scripted games SDK; `load` builds it again,
/// as a second visit to the screen in the same game.
struct GamesFixture {
    Harness harness;
    platform::services::ScriptedGamesPlatform* sdk = nullptr;
    PlayGamesRanking* ranking = nullptr;

    GamesFixture() {
        auto scripted = std::make_unique<platform::services::ScriptedGamesPlatform>();
        sdk = scripted.get();
        platform::services::GamesServices::of(harness.engine).use(std::move(scripted));
        harness.engine.register_screen("ranking", [this](platform::engine::Screen& screen) {
            ranking = &screen.root().add_child("PlayGamesRanking").add<PlayGamesRanking>();
        });
    }

    void load() {
        harness.load("ranking");
        harness.frames(1);
    }
    void all_four() {
        ranking->AddScoreToLeaderboard();
        ranking->UnlockAchievement();
        ranking->ShowLeaderboard();
        ranking->ShowAchievements();
    }
};

}  // namespace test_support
