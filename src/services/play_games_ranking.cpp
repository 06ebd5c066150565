/*
 * Signs the player in to the games service, reports the score and the achievement, and opens the
 * service's own screens. `on_start` sets up the platform handle, which instances in one running
 * game share, and starts the sign-in. The other actions go through `signed_in()` and do nothing
 * until the sign-in has succeeded.
 */
#include "services/play_games_ranking.hpp"

#include "platform/engine/engine.hpp"
#include "platform/store/store.hpp"
#include "platform/log/log.hpp"
#include "platform/services/games.hpp"
#include "state/keys.hpp"

namespace sdk = platform::services;

namespace {
/// The shared handle lives with the running game, so each game (and each test's engine) sets
/// its platform up once.
struct SharedPlatform {
    sdk::GamesPlatform* handle = nullptr;
};
}  // namespace

// Returns a reference to the stored pointer, so that `on_start` can fill it in through the result.
sdk::GamesPlatform*& PlayGamesRanking::platform() {
    return platform::engine::Engine::current().service<SharedPlatform>().handle;
}

void PlayGamesRanking::on_start() {
    Total_de_Defesas = engine().store().get_int(state::keys::super_score, 0);
    auto& shared = platform();
    if (!shared) {
        sdk::GamesPlatform& games = sdk::GamesServices::of(engine()).get();
        games.initialize(sdk::GamesConfiguration{});
        games.set_debug_log(true);
        shared = games.activate();
    }
    // If `activate()` gave no handle, the sign-in is skipped and the next start tries the setup
    // again.
    if (!shared) return;
    shared->authenticate([](bool success) {
        if (success) {
            platform::log::debug("Logged in successfully");
        } else {
            platform::log::warning("Login Failed");
        }
    });
}

sdk::GamesPlatform* PlayGamesRanking::signed_in() const {
    sdk::GamesPlatform* handle = platform();
    return handle && handle->is_authenticated() ? handle : nullptr;
}

void PlayGamesRanking::AddScoreToLeaderboard() {
    if (auto* handle = signed_in()) handle->report_score(std::int64_t{Total_de_Defesas}, leaderboardID, [](bool) {});
}

void PlayGamesRanking::ShowLeaderboard() {
    if (auto* handle = signed_in()) handle->show_leaderboard();
}

void PlayGamesRanking::ShowAchievements() {
    if (auto* handle = signed_in()) handle->show_achievements();
}

void PlayGamesRanking::UnlockAchievement() {
    // 100.0 is full progress, which unlocks the achievement.
    if (auto* handle = signed_in()) handle->report_progress(achievementID, 100.0, [](bool) {});
}
