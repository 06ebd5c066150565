/*
 * Runs one mission from set-up to score. `Init` binds the views, gathers the achievements and
 * gives them filters that live in this object. Each `on_frame` then applies the pause flag,
 * advances the shared TimeManager clock and copies it into `timeOut`. Once the clock passes the
 * limit, `GameOver` tests the filters, adds the results to the statistics and shows the stars.
 */
#include "framework/game_behaviour.hpp"

#include <cmath>
#include <string>

#include "framework/number_format.hpp"
#include "framework/stats_controller.hpp"
#include "framework/time_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/log/log.hpp"
#include "state/saturating.hpp"

namespace game_core {

using achievement_system::achievement;

namespace {

constexpr float flag_from = 5.0f;    ///< seconds on the clock from which the mission flag is drawn
constexpr float mission_end = 10.0f; ///< the mission ends once the clock is past this
constexpr int shown_level = 23;
constexpr int shown_coins = 4000;
constexpr float shown_health = 50.0f;
constexpr int reward_min = 950;
constexpr int reward_end = 1500;  ///< excluded

// Walks depth first, a parent before its children, and skips an inactive child with everything
// below it. The order matters, since `Init` hands out conditions by position. The node's own
// achievements are not collected, only those of its descendants.
void collect_achievements(platform::engine::Object& node, std::vector<achievement*>& out) {
    for (const auto& child : node.children()) {
        if (!child->active()) continue;
        for (achievement* a : child->get_all<achievement>()) out.push_back(a);
        collect_achievements(*child, out);
    }
}

/// Stars earned for whole points: one per thousand, at most three.
int stars_for(int points) { return points >= 3000 ? 3 : points >= 2000 ? 2 : points >= 1000 ? 1 : 0; }

}  // namespace

void GameBehaviour::Init() {
    iLevel.emplace("level");
    iCrono.emplace("crono");
    iCoins.emplace("coins");
    iHealth.emplace("health_bar");
    gameOverMenu.emplace("gameOverMenu");
    pauseMenu.emplace("pauseMenu");
    star1.emplace("star_1");
    star2.emplace("star_2");
    star3.emplace("star_3");
    pauseButton.emplace("pause_button");
    // Fresh views: their labels are written on the first step whatever they show.
    shownLevel_.forget();
    shownCoins_.forget();
    shownClock_.forget();
    shownHealth_.forget();

    gameOverMenu->active(false);
    pauseMenu->active(false);

    _achivements.clear();
    if (platform::engine::Screen* screen = engine().screen()) collect_achievements(screen->root(), _achivements);
    achievement_system::Filter* const first_three[] = {&collectedCoins, &saveThePrince, &timeOut};
    for (std::size_t i = 0; i < _achivements.size(); ++i) {
        // The achievements keep bare pointers to these members, so this object must outlive their
        // use. A fourth or later achievement shares the coin condition with the first.
        _achivements[i]->filter(i < std::size(first_three) ? first_three[i] : &collectedCoins);
    }

    // The clock and the pause flag are static, so values from an earlier mission would otherwise
    // carry over.
    TimeManager::time(0.0f);
    TimeManager::isPaused(false);
}

void GameBehaviour::on_frame() {
    if (endMission) return;
    const bool paused = TimeManager::isPaused();
    TimeManager::timeScale(paused ? 0.0f : 1.0f);
    pauseMenu->active(paused);
    if (shownLevel_.changed_to(shown_level)) iLevel->text("Lv " + std::to_string(shown_level));
    // Drawn anew on each step from here on, including the one that ends the mission, so the last
    // draw is the one scored.
    if (TimeManager::time() >= flag_from) saveThePrince.missionFlag = engine().random().range(0, 2) > 0;
    // The clock is tested before it advances: a step that brings it to 10.02 still updates the
    // labels, and the next one ends the mission with 10.02 already in `timeOut`.
    if (TimeManager::time() > mission_end) {
        GameOver();
        return;
    }
    if (shownCoins_.changed_to(shown_coins)) iCoins->text(std::to_string(shown_coins));
    TimeManager::time(TimeManager::time() + TimeManager::deltaTime());
    timeOut.time(TimeManager::time());
    // Rounds to the nearest second, halves up: 7.5 shows as "08 sec".
    const auto clock = static_cast<long long>(std::floor(TimeManager::time() + 0.5f));
    if (shownClock_.changed_to(clock)) iCrono->text(format_digits(clock, 2) + " sec");
    if (shownHealth_.changed_to(shown_health)) iHealth->value(shown_health);
}

// Does not test `endMission` itself; setting it makes `on_frame` return early, which keeps the
// points from being added again.
void GameBehaviour::GameOver() {
    endMission = true;
    pauseButton->interactable(false);
    // Must come before the loop below, because this value is also what the coin condition compares
    // with its target.
    collectedCoins.value(static_cast<float>(engine().random().range(reward_min, reward_end)));
    platform::log::debug("coins {}", collectedCoins.value());
    platform::log::debug("mission1 {}", saveThePrince.missionFlag ? "True" : "False");
    platform::log::debug("timeOut {} timeLimit {}", timeOut.time(), timeOut.timeLimit);

    for (achievement* a : _achivements) {
        if (a->filter() && a->filter()->test()) achievementPoints += a->weight;
    }
    // Two met achievements of weight 1000 give 2000 points and so two stars; any fraction is cut
    // off.
    const int points = static_cast<int>(achievementPoints);
    StatsController::score(state::saturating_add(StatsController::score(), points));
    StatsController::superScore(state::saturating_add(StatsController::superScore(), points));
    StatsController::coins(state::saturating_add(StatsController::coins(), static_cast<int>(collectedCoins.value())));
    StatsController::level(3);

    const int stars = stars_for(points);
    star1->activeStar(stars >= 1);
    star2->activeStar(stars >= 2);
    star3->activeStar(stars >= 3);
    gameOverMenu->active(true);
}

}  // namespace game_core
