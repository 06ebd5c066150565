#include "match/mission_one.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "career/settings_manager.hpp"
#include "framework/number_format.hpp"
#include "framework/show_object.hpp"
#include "framework/stats_controller.hpp"
#include "framework/time_manager.hpp"
#include "match/countdown.hpp"
#include "platform/audio/audio.hpp"
#include "platform/engine/engine.hpp"
#include "platform/log/log.hpp"
#include "platform/render/camera.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/text_label.hpp"
#include "state/keys.hpp"
#include "state/saturating.hpp"

namespace netstop {

using game_core::StatsController;
using game_core::TimeManager;
using platform::engine::wait_seconds;

namespace {

using game_core::show;

// The hand-off keys: the score of the player's match as the league books it, marked as a match
// the league has yet to book.
void write_hand_off(platform::store::Store& saved, int saves, int conceded) {
    saved.set_int(state::keys::defesas_team, saves);
    saved.set_int(state::keys::golos_sofridos_team, conceded);
    saved.set_int(state::keys::jogo_por_registar, 1);
}

void set_labels(const std::vector<platform::ui::TextLabel*>& labels, int value) {
    for (auto* label : labels) {
        if (label) label->text = std::to_string(value);
    }
}

}  // namespace

float MissionOne::volume() const { return platform::audio::Audio::of(engine()).master_volume(); }
void MissionOne::volume(float value) { platform::audio::Audio::of(engine()).set_master_volume(value); }

void MissionOne::on_start() {
    volume(SettingsManager::sound());
    goal.emplace("qvk_goal");
    iLevel.emplace("level");
    iCrono.emplace("crono");
    iCoins.emplace("coins");
    iLevelUp = engine().find("levelUp");
    gameOverMenu = engine().find("gameOverMenu");
    pauseMenu = engine().find("pauseMenu");
    Init();
}

void MissionOne::Init() {
    if (!cam) cam = platform::render::Camera::main(engine());
    show(gameOverMenu, false);
    show(pauseMenu, false);
    show(iLevelUp, false);
    TimeManager::time(gameDuration);
    TimeManager::isPaused(false);
    if (!gloves.empty()) {
        int glove = SettingsManager::selectedID();
        if (glove < 0 || glove >= static_cast<int>(gloves.size())) {
            // A choice stored by another build of the game: the keeper wears the first glove.
            platform::log::warning("Glove {} is not in the glove list; the keeper wears glove 0", glove);
            glove = 0;
        }
        const Template& keeper = *gloves[static_cast<std::size_t>(glove)];
        player.emplace(&engine().instantiate(keeper, keeper.placement.position, 0.0f));
    }
    initObjectArray();
    if (!grassList.empty()) {
        const int i = engine().random().range(0, static_cast<int>(grassList.size()));
        const Template& pitch = *grassList[static_cast<std::size_t>(i)];
        grass = &engine().instantiate(pitch, pitch.placement.position, 0.0f);
    }
    if (const ShotPace* now = pace()) timeRange = now->interval;
    if (!objectGame.empty()) start_routine(Spawn());
    // Kick-off: nothing moves and the clock stands until the count is over.
    if (countdown) {
        countdown->start();
        TimeManager::timeScale(0.0f);
    }
}

bool MissionOne::held() const { return TimeManager::isPaused() || (countdown && countdown->running()); }

int MissionOne::paceStep(int atLevel) const {
    const int last = static_cast<int>(paces.size()) - 1;
    return std::clamp(startPace + atLevel - 1, 0, last);
}

const ShotPace* MissionOne::pace() const {
    if (paces.empty()) return nullptr;
    return &paces[static_cast<std::size_t>(paceStep(level))];
}

void MissionOne::on_frame() {
    if (missionEnd) return;
    if (gameOver) {
        GameOver();
        return;
    }
    updateTimers();
    calculateLevel();
    updateUI();
    copyScore();
}

void MissionOne::copyScore() {
    Defesas = player ? player->savedGoals() : 0;
    if (shownSaves_.changed_to(Defesas)) set_labels(DefesaText, Defesas);
    GolosSofridos = goal ? goal->goals() : 0;
    if (shownGoals_.changed_to(GolosSofridos)) set_labels(GolosSofridosText, GolosSofridos);
    Coins = player ? player->coins() : 0;
    if (CoinsText && shownCaught_.changed_to(Coins)) CoinsText->text = std::to_string(Coins);
}

void MissionOne::updateTimers() {
    // A bonus for each frame in which the save count changed, however much it changed.
    const int saves = player ? player->collectedBalls() : 0;
    if (saves > 0 && saves != oldCollectedObjects) {
        if (balls4Cash > 0 && saves % balls4Cash == 0) start_routine(spawnCoins());
        TimeManager::time(TimeManager::time() + seconds);
        oldCollectedObjects = saves;
    }
    const int goals = goal ? goal->goals() : 0;
    if (goals > 0 && goals != oldScoredGoals) {
        TimeManager::time(TimeManager::time() - penaltyTime);
        oldScoredGoals = goals;
    }
    const bool paused = TimeManager::isPaused();
    if (countdown) {
        // A pause stops the count; play goes on after a count of its own.
        if (paused) {
            countdown->stop();
        } else if (wasPaused_) {
            countdown->start();
        }
    }
    wasPaused_ = paused;
    TimeManager::timeScale(held() ? 0.0f : 1.0f);
    show(pauseMenu, paused);
    // The clock runs down by the frame's game time (none while paused) and stops at zero.
    const float left = TimeManager::time() - TimeManager::deltaTime();
    if (left < 0.0f) gameOver = true;
    TimeManager::time(std::max(left, 0.0f));
}

void MissionOne::calculateLevel() {
    levelUp = factorLevel * (level + 1);
    const int saves = player ? player->collectedBalls() : 0;
    if (saves < levelUp) return;
    ++level;
    if (player) player->collectedBalls(0);
    if (iLevel) iLevel->text("Lv " + std::to_string(level));
    if (const ShotPace* now = pace()) timeRange = now->interval;
    if (levelUpText) {
        const bool faster = !paces.empty() && paceStep(level) > paceStep(level - 1);
        levelUpText->text = "Level " + std::to_string(level) + (faster ? ": faster shots" : "");
    }
    start_routine(levelUP());
}

platform::engine::Routine MissionOne::levelUP() {
    co_await wait_seconds(0.5);
    show(iLevelUp, true);
    co_await wait_seconds(1.0);
    show(iLevelUp, false);
}

void MissionOne::updateUI() {
    // Whole seconds, halves up: 29.5 shows 30.
    const auto clock = static_cast<long long>(std::floor(TimeManager::time() + 0.5f));
    if (iCrono && shownClock_.changed_to(clock)) iCrono->text(game_core::format_digits(clock, 2) + " sec");
    const int coins = player ? player->coins() : 0;
    if (coins > 0) oldCoins = coins;
    if (iCoins && shownCoins_.changed_to(coins)) iCoins->text(game_core::format_digits(coins, 4));
}

void MissionOne::GameOver() {
    updatePlayerStats();
    show(gameOverMenu, true);
    show(botão_continuar, true);
    missionEnd = true;
    if (Defesas > GolosSofridos) {
        show(youwin, true);
    } else if (Defesas < GolosSofridos) {
        show(youlose, true);
    } else {
        show(youdraw, true);
    }
    // Read by the next round the league plays; saved with the store's next flush.
    write_hand_off(engine().store(), Defesas, GolosSofridos);
}

void MissionOne::forfeit() {
    if (missionEnd) return;
    gameOver = true;
    copyScore();
    GameOver();
    // Leaving is never a point: the opponent is given at least one goal more than the saves.
    // The lifetime statistics keep what was played.
    write_hand_off(engine().store(), Defesas, std::max(GolosSofridos, state::saturating_add(Defesas, 1)));
}

void MissionOne::updatePlayerStats() {
    if (!player || !goal) return;
    if (StatsController::level() < level) StatsController::level(level);
    StatsController::score(state::saturating_add(StatsController::score(), goal->goals()));
    StatsController::superScore(state::saturating_add(StatsController::superScore(), player->savedGoals()));
    StatsController::coins(state::saturating_add(StatsController::coins(), player->coins()));
}

}  // namespace netstop
