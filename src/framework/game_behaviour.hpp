#pragma once

#include <optional>
#include <vector>

#include "framework/achievement.hpp"
#include "framework/shown_number.hpp"
#include "framework/views.hpp"
#include "platform/engine/behaviour.hpp"

namespace game_core {

/// A mission template: a clock that counts up to a time limit, then the achievements whose
/// conditions hold are scored into zero to three stars, points and coins for the lifetime
/// statistics. Its figures (the level label, the coin label, the health bar, the mission flag
/// and the coin reward) are fixed demonstration values.
class GameBehaviour final : public platform::engine::Behaviour {
public:
    achievement_system::missionAccomplishedFilter saveThePrince;  ///< the second achievement's condition
    achievement_system::amountReachedFilter collectedCoins;       ///< the first's; its value is the coin reward
    achievement_system::timeOutFilter timeOut;                    ///< the third's; its time follows the clock
    std::optional<TextView> iLevel, iCrono, iCoins;
    std::optional<BarView> iHealth;
    std::optional<PanelView> gameOverMenu, pauseMenu;
    std::optional<StarView> star1, star2, star3;
    bool endMission = false;
    std::optional<ButtonView> pauseButton;
    std::vector<achievement_system::achievement*> _achivements;
    float achievementPoints = 0.0f;

    /// Builds the views, hides the panels, hands the achievements their conditions, and
    /// starts the clock at 0, unpaused.
    void Init();
    /// Scores the mission once: the coin reward, the points, the statistics, the stars.
    void GameOver();

    void on_create() override { Init(); }
    /// The mission step.
    void on_frame() override;

private:
    // What the labels and the bar show now: each is written again only when its figure changes.
    ShownNumber<int> shownLevel_, shownCoins_;
    ShownNumber<long long> shownClock_;
    ShownNumber<float> shownHealth_;
};

}  // namespace game_core
