/*
 * Drives the mission template from its first frame to its result, on screens built to measure.
 * mission_screen lays out the named objects, the mission hands each achievement one of its own
 * filters, and when it ends the weights of the achievements that hold are summed into points,
 * which set the stars and go to the statistics. Several tests change a filter's target or limit
 * right after loading, before time runs, so that order matters. The last test uses the game's own
 * registered screens instead.
 */
#include <gtest/gtest.h>

#include "framework/achievement.hpp"
#include "framework/game_behaviour.hpp"
#include "framework/stats_controller.hpp"
#include "framework/time_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text_label.hpp"
#include "screens/screens.hpp"
#include "state/keys.hpp"
#include "support/harness.hpp"

using namespace achievement_system;
using game_core::GameBehaviour;
using game_core::StatsController;
using platform::engine::Object;
using platform::log::Level;
using test_support::Harness;

TEST(Filters, HoldAtTheirBounds) {
    // Filters are fed through their setters and judge the latest value when test() is called, so
    // each bound is tried from both sides on one object.
    timeOutFilter time_out;
    time_out.timeLimit = 10.0f;
    time_out.time(10.0f);
    EXPECT_FALSE(time_out.test()) << "strictly greater";
    time_out.time(10.001f);
    EXPECT_TRUE(time_out.test());

    amountReachedFilter amount;
    amount.target = 950.0f;
    amount.value(949.0f);
    EXPECT_FALSE(amount.test());
    amount.value(950.0f);
    EXPECT_TRUE(amount.test()) << "at least";

    missionAccomplishedFilter flag;
    EXPECT_FALSE(flag.test());
    flag.missionFlag = true;
    EXPECT_TRUE(flag.test());
}

namespace {

// The mission's objects, with `count` achievements of `weight`, each with its marker.
auto mission_screen(int count, float weight, bool every_frame = false) {
    // The builder captures count, weight and every_frame by value, so it may run after
    // mission_screen has returned.
    return [=](platform::engine::Screen& s) {
        for (const char* name : {"level", "crono", "coins"}) s.add(name).add<platform::ui::TextLabel>();
        Object& health = s.add("health_bar");
        health.add<platform::ui::TextLabel>();
        health.add_child("bar");
        s.add("gameOverMenu");
        s.add("pauseMenu");
        for (const char* name : {"star_1", "star_2", "star_3"}) s.add(name).add_child("star");
        s.add("pause_button").add<platform::ui::Button>();
        for (int i = 0; i < count; ++i) {
            // The number in the name follows the order of creation, and the tests rely on it:
            // achievement_2 is the one that gets the time-out filter.
            Object& a = s.add("achievement_" + std::to_string(i));
            auto& behaviour = a.add<achievement>();
            behaviour.weight = weight;
            behaviour.checkEveryFrame = every_frame;
            a.add_child("action").add<actionBehaviour>();
        }
        s.add("mission").add<GameBehaviour>();
    };
}

GameBehaviour& mission(Harness& h) { return *h.find("mission")->get<GameBehaviour>(); }

// Counts the lit stars by adding each active_self() as 0 or 1. The lookup goes through find_any
// because find does not answer inactive objects.
int stars_shown(Harness& h) {
    int shown = 0;
    for (const char* name : {"star_1", "star_2", "star_3"}) shown += h.engine.find_any(name)->child("star")->active_self();
    return shown;
}

}  // namespace

TEST(MissionTemplate, InitHandsOutTheConditionsAndHidesPanelsAndMarkers) {
    Harness h;
    h.fixture(mission_screen(5, 1000.0f));
    GameBehaviour& m = mission(h);
    // The size is asserted first, since the lines below index up to 4. The first three
    // achievements get the coin, rescue and time-out filters in turn, and those after them fall
    // back to the coin filter.
    ASSERT_EQ(m._achivements.size(), 5u);
    EXPECT_EQ(m._achivements[0]->filter(), &m.collectedCoins);
    EXPECT_EQ(m._achivements[1]->filter(), &m.saveThePrince);
    EXPECT_EQ(m._achivements[2]->filter(), &m.timeOut);
    EXPECT_EQ(m._achivements[3]->filter(), &m.collectedCoins);
    EXPECT_EQ(m._achivements[4]->filter(), &m.collectedCoins);
    EXPECT_FALSE(h.engine.find_any("gameOverMenu")->active_self());
    EXPECT_FALSE(h.engine.find_any("pauseMenu")->active_self());
    EXPECT_FALSE(h.engine.find_any("achievement_0")->child("action")->active_self());
    EXPECT_FLOAT_EQ(game_core::TimeManager::time(), 0.0f);
}

TEST(MissionTemplate, RunsTenSecondsThenScoresOnceLogsAndShowsTheStars) {
    Harness h(7);
    h.store.set_int(state::keys::level, 9);
    h.fixture(mission_screen(3, 1000.0f));
    GameBehaviour& m = mission(h);
    // The coin filter holds from its target upwards, so a target of 0 is met by any reward.
    m.collectedCoins.target = 0.0f;  // the coin achievement always counts
    m.timeOut.timeLimit = 10.0f;
    h.seconds(4.0);
    EXPECT_EQ(h.text("level"), "Lv 23");
    EXPECT_EQ(h.text("coins"), "4000");
    EXPECT_EQ(h.text("crono"), "04 sec");
    EXPECT_EQ(h.text("health_bar"), "50%");
    // 4 s and 7 s make 11 s, past the 10 s limit, so the mission has ended by the checks below.
    h.seconds(7.0);
    ASSERT_TRUE(m.endMission);
    EXPECT_TRUE(h.find("gameOverMenu"));
    EXPECT_FALSE(h.find("pause_button")->get<platform::ui::Button>()->interactable);

    // The reward varies, so it is read back from the filter and checked against a range of 950 to
    // 1499. The later checks compare with this value, not with a fixed number.
    const int reward = static_cast<int>(m.collectedCoins.value());
    EXPECT_GE(reward, 950);
    EXPECT_LT(reward, 1500);
    // The rescue flag is drawn during the run, so the expected sum follows it: 2000 points and two
    // stars without it, 3000 points and three stars with it.
    const int points = 2000 + (m.saveThePrince.missionFlag ? 1000 : 0);  // coins and time-out always hold here
    EXPECT_EQ(static_cast<int>(m.achievementPoints), points);
    EXPECT_EQ(StatsController::score(), points);
    EXPECT_EQ(StatsController::superScore(), points);
    EXPECT_EQ(StatsController::coins(), reward);
    // The store was given level 9 before loading, which shows that the mission sets the level and
    // does not add to it.
    EXPECT_EQ(StatsController::level(), 3) << "whatever it held";
    EXPECT_EQ(stars_shown(h), points / 1000);
    EXPECT_TRUE(h.log.contains(Level::debug, "coins " + std::to_string(reward)));
    EXPECT_TRUE(h.log.contains(Level::debug, std::string("mission1 ") + (m.saveThePrince.missionFlag ? "True" : "False")));
    // A fragment is enough here, because the digits after "10." depend on the frame in which the
    // mission ended.
    EXPECT_TRUE(h.log.contains_fragment(Level::debug, "timeOut 10."));
    EXPECT_TRUE(h.log.contains_fragment(Level::debug, " timeLimit 10"));

    // Once: the statistics never grow again.
    h.seconds(3.0);
    EXPECT_EQ(StatsController::coins(), reward);
    EXPECT_EQ(StatsController::score(), points);
}

TEST(MissionTemplate, StarsFollowTheWeightSums) {
    struct Case {
        int count;
        float weight;
        int stars;
    };
    for (const Case c : {Case{3, 0.0f, 0}, Case{3, 333.0f, 0}, Case{3, 700.0f, 1}, Case{5, 1500.0f, 3}, Case{6, 1500.0f, 3}}) {
        // Packs both inputs into one number for the failure message: 3 achievements of weight 333
        // show as 633.
        SCOPED_TRACE(c.count * 100 + static_cast<int>(c.weight));
        Harness h;
        h.fixture(mission_screen(c.count, c.weight));
        GameBehaviour& m = mission(h);
        m.collectedCoins.target = 2000.0f;  // never reached: coins count nothing
        m.timeOut.timeLimit = 0.0f;
        m.saveThePrince.missionFlag = false;
        // The clock past 10 s at once, so the flag is never drawn (the time-out reads the
        // clock as the last step left it).
        game_core::TimeManager::time(10.5f);
        m.timeOut.time(10.5f);
        // A single frame ends the mission, because the clock already stands past 10 s.
        h.frames(1);
        ASSERT_TRUE(m.endMission);
        // The time-out filter belongs to one achievement, index 2, whatever the count, so the sum
        // is a single weight. With 5 achievements of 1500 the points are 1500, not 7500.
        const float expected = c.weight;  // only the time-out achievement holds
        EXPECT_FLOAT_EQ(m.achievementPoints, expected);
        EXPECT_EQ(stars_shown(h), std::min(3, static_cast<int>(expected) / 1000));
    }
    Harness h;
    h.fixture(mission_screen(6, 1500.0f));
    GameBehaviour& m = mission(h);
    m.timeOut.timeLimit = 0.0f;
    m.collectedCoins.target = 0.0f;
    game_core::TimeManager::time(10.5f);
    m.timeOut.time(10.5f);
    h.frames(1);
    // Here the coin achievements hold as well: indices 0, 3 and 4 with the time-out already make 4
    // × 1500 = 6000 points. That is six thousands, but the screen has three stars to light.
    EXPECT_GE(m.achievementPoints, 4500.0f);
    EXPECT_EQ(stars_shown(h), 3);
}

TEST(MissionTemplate, PausingStopsTheClockAndShowsThePausePanel) {
    Harness h;
    h.fixture(mission_screen(3, 1000.0f));
    h.seconds(2.0);
    game_core::TimeManager::isPaused(true);
    // The panel and the time scale are checked two frames after the flag changes, not straight
    // after setting it.
    h.frames(2);
    EXPECT_TRUE(h.find("pauseMenu"));
    EXPECT_EQ(h.engine.time_scale(), 0.0f);
    // Taken once the time scale is 0, so the 30 frames that follow must leave the clock exactly
    // here.
    const float held = game_core::TimeManager::time();
    h.frames(30);
    EXPECT_FLOAT_EQ(game_core::TimeManager::time(), held);
    game_core::TimeManager::isPaused(false);
    h.frames(2);
    EXPECT_FALSE(h.find("pauseMenu"));
}

TEST(Achievements, AMarkerFollowsItsConditionOnlyWhenCheckedEveryFrameAndAnnouncesItself) {
    for (const bool every_frame : {false, true}) {
        SCOPED_TRACE(every_frame);
        Harness h;
        h.fixture(mission_screen(3, 1000.0f, every_frame));
        GameBehaviour& m = mission(h);
        // Index 2 holds the time-out filter, and 1.5 s passes its limit of 1 s. The condition is
        // therefore true in both rounds, and the marker differs only by checkEveryFrame.
        m.timeOut.timeLimit = 1.0f;
        h.seconds(1.5);
        EXPECT_EQ(h.engine.find_any("achievement_2")->child("action")->active_self(), every_frame);
        EXPECT_EQ(h.log.contains(Level::debug, "ENABLED!!!"), every_frame);
    }
    // With no mission on the screen nothing hands this achievement a filter. It must then count as
    // not accomplished, even though it checks itself on each frame.
    Harness h;
    h.fixture([](platform::engine::Screen& s) {
        Object& a = s.add("alone");
        a.add<achievement>().checkEveryFrame = true;
        a.add_child("action");
    });
    h.seconds(0.5);
    EXPECT_FALSE(h.find("alone")->get<achievement>()->isAccomplished()) << "no filter: never";
    EXPECT_FALSE(h.engine.find_any("alone")->child("action")->active_self());
}

TEST(MissionScreen, ComesAfterTheGamesScreensAndItsRewardNeverReachesTheBalance) {
    Harness h;
    screens::register_all(h.engine);
    // The mission is looked up as the last index, while "loading" is pinned at index 8, so a
    // screen registered in front of it would fail here.
    const int last = h.engine.screen_count() - 1;
    EXPECT_EQ(h.engine.screen_name(last), "mission");
    EXPECT_EQ(h.engine.screen_name(8), "loading");
    // Gives the store a balance and a level that differ from what the mission sets, so the values
    // read back in the menu can only match if the mission left the saved ones alone.
    h.store.set_int(state::keys::coins, 37);
    h.store.set_int(state::keys::level, 2);
    h.load("mission");
    h.seconds(11.0);
    EXPECT_TRUE(h.find("gameOverMenu"));
    // During the mission the reward sits on top of the loaded balance: at least 950 added to 37.
    EXPECT_GE(StatsController::coins(), 37 + 950) << "the template ran for real";
    h.load("menu");
    // Loading the menu brings back the saved 37 coins and level 2, and the mission's score and
    // super score return to 0.
    EXPECT_EQ(StatsController::coins(), 37);
    EXPECT_EQ(StatsController::level(), 2);
    EXPECT_EQ(StatsController::score(), 0);
    EXPECT_EQ(StatsController::superScore(), 0);
}
