/*
 * Plays whole matches on the fixture and checks how saves, goals and coins move the clock, the
 * labels, the level and the stored results. The tests share a pattern: seed the store, run one
 * frame to start the match, inject contacts, run another frame so the match takes them in, then
 * check. Closing happens in two steps, first gameOver when the clock reaches zero and then
 * missionEnd a frame later, when panels and results appear. The clock and the pause flag are
 * static state in TimeManager, so each test relies on the match start to reset them.
 */
#include <gtest/gtest.h>

#include "framework/button_behaviour.hpp"
#include "framework/time_manager.hpp"
#include "match_fixture.hpp"
#include "platform/audio/audio.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/store.hpp"
#include "screens/screens.hpp"
#include "state/keys.hpp"
#include "state/team_names.hpp"

using game_core::TimeManager;
using match_test::MatchFixture;
using match_test::MatchSetup;

namespace {

// One frame in seconds, used as the unit of tolerance because the match reacts only at frame
// boundaries.
constexpr float frame = static_cast<float>(test_support::Harness::frame_seconds);

/// Runs until the match has closed (at most `limit` seconds) and gives the seconds it took.
double play_to_the_end(MatchFixture& m, double limit = 120.0) {
    // Measured in engine game time, not on the match clock, which jumps forward and back with
    // saves and goals. A match that does not close gives back about the limit, so the caller's
    // comparison fails instead of the test hanging.
    const double start = m.h.engine.time().game_time;
    while (!m.mission().missionEnd && m.h.engine.time().game_time - start < limit) m.h.frames(1);
    return m.h.engine.time().game_time - start;
}

}  // namespace

TEST(MatchClock, WithoutAContactTheMatchEndsGoallessAfter30SecondsAsADraw) {
    MatchFixture m;
    // Nonzero totals show that a goalless match leaves them alone: adding 0 keeps 4 and 9, while
    // overwriting would give 0.
    m.h.store.set_int("score", 4);
    m.h.store.set_int("superScore", 9);
    m.h.frames(1);
    EXPECT_FALSE(m.shown("gameOverMenu"));
    EXPECT_FALSE(m.shown("pauseMenu"));
    EXPECT_FALSE(m.shown("levelUp"));
    EXPECT_EQ(m.label("crono"), "30 sec");
    EXPECT_EQ(m.label("coins"), "0000");
    EXPECT_EQ(m.label("level"), "Lv 1") << "the screen's own text until the first level-up";

    m.h.seconds(29.9);
    EXPECT_FALSE(m.mission().gameOver);
    // play_to_the_end measures only the remainder, so the 29.9 seconds and the starting frame
    // already played are added back.
    const double lasted = play_to_the_end(m) + 29.9 + frame;
    EXPECT_NEAR(lasted, 30.0, 3 * frame) << "the clock runs out, and the match closes the frame after";
    EXPECT_EQ(m.label("crono"), "00 sec");
    EXPECT_TRUE(m.shown("gameOverMenu"));
    EXPECT_TRUE(m.shown("botão_continuar"));
    EXPECT_TRUE(m.shown("youdraw"));
    EXPECT_FALSE(m.shown("youwin"));
    EXPECT_FALSE(m.shown("youlose"));
    // These two keys hold the result of this match alone, while score and superScore are running
    // totals.
    EXPECT_EQ(m.h.store.get_int("Defesas_Team"), 0);
    EXPECT_EQ(m.h.store.get_int("GolosSofridos_Team"), 0);
    EXPECT_EQ(m.h.store.get_int("score"), 4);
    EXPECT_EQ(m.h.store.get_int("superScore"), 9);
    EXPECT_EQ(m.h.store.get_int("level"), 1) << "level 1 beats a level never reached";
    EXPECT_EQ(m.h.backend->writes, 0u) << "the store is not flushed by the match";

    m.save(3);  // balls still in flight after the end: counted by the keeper, read by nobody
    m.h.frames(5);
    EXPECT_EQ(m.label("saves_a"), "0");
    EXPECT_EQ(m.h.store.get_int("Defesas_Team"), 0);
}

// The sum is 30 + 5 × 2 − 2 × 1 = 38. A second between contacts gives each its own frame, which
// matters because contacts sharing a frame earn a single bonus or penalty. Five saves also stay
// below the eight that would raise the level.
TEST(MatchClock, SavesAddTwoSecondsAndGoalsTakeOneSoFiveSavesAndTwoGoalsLast38Seconds) {
    MatchFixture m;
    m.h.frames(1);
    for (int i = 0; i < 5; ++i) {
        m.save();
        m.h.seconds(1.0);
    }
    for (int i = 0; i < 2; ++i) {
        m.concede();
        m.h.seconds(1.0);
    }
    EXPECT_EQ(m.label("saves_a"), "5");
    EXPECT_EQ(m.label("saves_b"), "5");
    EXPECT_EQ(m.label("conceded_a"), "2");
    EXPECT_EQ(m.label("conceded_b"), "2");
    // Seven contacts, each followed by one second, plus the starting frame have already been
    // played, so about 31 seconds remain to be measured.
    EXPECT_NEAR(play_to_the_end(m) + 7.0 + frame, 38.0, 3 * frame);
    EXPECT_TRUE(m.shown("youwin"));
    EXPECT_FALSE(m.shown("youdraw"));
    EXPECT_EQ(m.h.store.get_int("Defesas_Team"), 5);
    EXPECT_EQ(m.h.store.get_int("GolosSofridos_Team"), 2);
}

// The clock reacts to a count having changed, not to how far it moved. Two saves in a frame
// therefore earn 2 seconds and not 4, two goals cost 1, and a save with a goal gives 2 − 1 = 1.
TEST(MatchClock, EachFrameInWhichTheCountsChangedEarnsOneBonusOrPenalty) {
    struct Case {
        const char* what;
        int saves;
        int goals;
        float change;  // besides the frame's own second
    };
    for (const Case c : {Case{"two saves in one frame", 2, 0, 2.0f}, Case{"a save and a goal", 1, 1, 1.0f},
                         Case{"two goals", 0, 2, -1.0f}, Case{"nothing", 0, 0, 0.0f}}) {
        SCOPED_TRACE(c.what);
        MatchFixture m;
        m.h.frames(10);
        const float before = m.clock();
        m.save(c.saves);
        for (int g = 0; g < c.goals; ++g) m.concede();
        m.h.frames(1);
        // The frame that takes in the contacts also runs the clock as usual, hence the extra frame
        // subtracted.
        EXPECT_NEAR(m.clock(), before + c.change - frame, 1e-4f);
    }
}

TEST(MatchClock, AGoalWithHalfASecondLeftEndsTheMatchTheNextFrame) {
    MatchFixture m;
    m.h.frames(1);
    m.run_clock_down_to(0.5f);
    // Guards the setup: had the clock run far below half a second, it could expire without the
    // goal's help and the test would prove nothing.
    ASSERT_GT(m.clock(), 0.5f - 2 * frame);
    m.concede();
    m.h.frames(1);
    EXPECT_TRUE(m.mission().gameOver);
    EXPECT_FALSE(m.mission().missionEnd);
    // The penalty would bring the clock to about −0.5; it is held at zero, so the label never
    // shows a negative time.
    EXPECT_FLOAT_EQ(m.clock(), 0.0f);
    EXPECT_EQ(m.label("crono"), "00 sec");
    EXPECT_EQ(m.label("conceded_a"), "1") << "the rest of that frame still runs";
    EXPECT_FALSE(m.shown("gameOverMenu"));
    // The closing frame: only now do the panels appear and the result reach the store. One goal
    // against no saves is a loss.
    m.h.frames(1);
    EXPECT_TRUE(m.mission().missionEnd);
    EXPECT_TRUE(m.shown("gameOverMenu"));
    EXPECT_TRUE(m.shown("youlose"));
    EXPECT_EQ(m.h.store.get_int("GolosSofridos_Team"), 1);
}

TEST(MatchClock, TheEighthSaveRaisesTheLevelShowsTheBannerAndReleasesCoins) {
    MatchFixture m;
    m.h.frames(1);
    for (int i = 0; i < 7; ++i) {
        m.save();
        m.h.frames(1);
    }
    // The fourth save releases coins of its own. Waiting until that burst is over and then
    // emptying the pool lets the counts below start from zero.
    m.h.seconds(2.0);  // the burst of the 4th save has run
    for (auto* c : m.mission().coinPool) c->set_active(false);  // as a stopping area would
    EXPECT_EQ(m.mission().level, 1);
    const float before = m.clock();

    m.save();
    m.h.frames(1);
    EXPECT_EQ(m.mission().level, 2);
    EXPECT_EQ(m.label("level"), "Lv 2");
    EXPECT_EQ(m.keeper().collectedObjects, 0) << "the save count restarts";
    // Two counts run side by side: collectedObjects measures progress within the level and
    // restarts, while the label shows the total for the match.
    EXPECT_EQ(m.label("saves_a"), "8") << "the saves go on counting";
    EXPECT_NEAR(m.clock(), before + 2.0f - frame, 1e-4f) << "the completing save still earns its bonus";

    const auto& coins = m.mission().coinPool;
    // The checks sit 0.05 s either side of each change, timed from the frame of the level-up: at
    // 0.45 s nothing shows, at 0.55 s the banner and first coin are out, at 1.45 s the banner
    // still stands, and at 1.55 s it is gone.
    m.h.seconds(0.45);
    EXPECT_FALSE(m.shown("levelUp"));
    EXPECT_EQ(MatchFixture::in_play(coins), 0);
    m.h.seconds(0.1);
    EXPECT_TRUE(m.shown("levelUp"));
    EXPECT_EQ(MatchFixture::in_play(coins), 1) << "the first coin of the burst after 0.5 s";
    m.h.seconds(0.9);
    EXPECT_TRUE(m.shown("levelUp"));
    EXPECT_EQ(MatchFixture::in_play(coins), 2);
    m.h.seconds(0.1);
    EXPECT_FALSE(m.shown("levelUp"));
    EXPECT_EQ(m.mission().levelUp, 12) << "level 2 ends after 12 more saves";

    m.save();  // count 1 differs from the 8 of the last bonus
    const float after_level = m.clock();
    m.h.frames(1);
    EXPECT_NEAR(m.clock(), after_level + 2.0f - frame, 1e-4f);

    // The save above was the first of this level, so the loop goes on from 2 and the twelfth
    // brings level 3. The total is then 8 + 12 = 20.
    for (int count = 2; count <= 12; ++count) {
        m.save();
        m.h.frames(1);
        EXPECT_EQ(m.mission().level, count < 12 ? 2 : 3) << count;
    }
    EXPECT_EQ(m.label("level"), "Lv 3");
    EXPECT_EQ(m.label("saves_a"), "20");
}

TEST(MatchClock, PauseFreezesTheClockAndShowsThePausePanel) {
    MatchFixture m;
    TimeManager::isPaused(true);  // left set by another screen
    m.h.frames(1);
    EXPECT_FALSE(TimeManager::isPaused()) << "the match start clears it";
    m.h.seconds(3.0);
    const float running = m.clock();

    game_core::PauseButton pause;
    // The same action toggles: this call pauses, and the later one on the same button resumes.
    pause.action();
    m.h.frames(1);
    // Read after the frame that takes up the pause, so the frozen value is compared with itself
    // and not with the last running one.
    const float paused_at = m.clock();
    m.h.frames(600);
    EXPECT_FLOAT_EQ(m.clock(), paused_at);
    EXPECT_NEAR(paused_at, running, 2 * frame);
    EXPECT_TRUE(m.shown("pauseMenu"));
    EXPECT_FLOAT_EQ(m.h.engine.time_scale(), 0.0f);
    EXPECT_EQ(m.label("crono"), "27 sec");

    pause.action();
    m.h.frames(2);
    EXPECT_FALSE(m.shown("pauseMenu"));
    EXPECT_FLOAT_EQ(m.h.engine.time_scale(), 1.0f);
    m.h.seconds(1.0);
    EXPECT_NEAR(m.clock(), paused_at - 1.0f, 3 * frame);
}

TEST(MatchLabels, TheClockShowsWholeSecondsWithTwoDigitsAndTheCoinsFour) {
    MatchFixture m;
    m.h.frames(1);
    m.run_clock_down_to(7.2f);
    // A clock at or just under 7.2 must not be rounded up to the next whole second, which would
    // read 08.
    EXPECT_EQ(m.label("crono"), "07 sec");
    m.run_clock_down_to(6.45f);
    EXPECT_EQ(m.label("crono"), "06 sec") << "6.45 rounds down";
    m.run_clock_down_to(6.5f - frame / 2);  // just past a half
    EXPECT_EQ(m.label("crono"), "06 sec");

    EXPECT_EQ(m.label("coins"), "0000");
    EXPECT_EQ(m.label("coins_caught"), "0");
    // All three coins arrive before one frame and all three count, unlike the clock bonus, which
    // is paid once per frame.
    for (int i = 0; i < 3; ++i) m.catch_coin();
    m.h.frames(1);
    EXPECT_EQ(m.label("coins"), "0003");
    EXPECT_EQ(m.label("coins_caught"), "3");
    EXPECT_EQ(m.mission().oldCoins, 3);
}

// The stored level is a best mark: reaching level 2 replaces a stored 0 but leaves a stored 5. The
// other values are sums, for example 20 + 9 saves = 29 and 7 + 2 coins = 9.
TEST(MatchResult, TheMatchAddsToTheLifetimeStatisticsAndHandsItsScoreToTheLeague) {
    struct Case {
        int stored_level;
        int level_after;
    };
    for (const Case c : {Case{0, 2}, Case{5, 5}}) {
        SCOPED_TRACE(c.stored_level);
        // Three seconds are enough because each of the nine saves adds two: 3 + 18 − 1 for the
        // goal gives about 20 seconds of play.
        MatchFixture m(MatchSetup{.gameDuration = 3.0f});
        m.h.store.set_int("score", 10);
        m.h.store.set_int("superScore", 20);
        m.h.store.set_int("coins", 7);
        m.h.store.set_int("level", c.stored_level);
        m.h.frames(1);
        for (int i = 0; i < 9; ++i) {  // level 2 after the 8th
            m.save();
            m.h.frames(1);
        }
        m.concede();
        m.catch_coin();
        m.catch_coin();
        play_to_the_end(m);
        EXPECT_EQ(m.h.store.get_int("Defesas_Team"), 9);
        EXPECT_EQ(m.h.store.get_int("GolosSofridos_Team"), 1);
        EXPECT_EQ(m.h.store.get_int("score"), 11) << "goals conceded";
        EXPECT_EQ(m.h.store.get_int("superScore"), 29) << "saves";
        EXPECT_EQ(m.h.store.get_int("coins"), 9);
        EXPECT_EQ(m.h.store.get_int("level"), c.level_after);
    }
}

// Leaving is a loss for the league, however the match stood; the statistics keep what was played.
TEST(MatchResult, LeavingClosesTheMatchOnceAndHandsTheLeagueALoss) {
    struct Case {
        int saves;
        int conceded;
        int booked_conceded;
    };
    // The booked goals are the larger of those conceded and saves + 1, so the result is always a
    // loss: 3–1 is booked as 3–4, 0–0 as 0–1 and 2–2 as 2–3, while 1–5 is lost already and stays.
    for (const Case c : {Case{3, 1, 4}, Case{0, 0, 1}, Case{2, 2, 3}, Case{1, 5, 5}}) {
        SCOPED_TRACE(testing::Message() << c.saves << " - " << c.conceded);
        MatchFixture m;
        m.h.store.set_int("superScore", 20);
        m.h.frames(1);
        EXPECT_EQ(m.h.store.get_int("Jogo_por_registar"), 0) << "nothing to book until the match ends";
        if (c.saves > 1) m.save(c.saves - 1);
        for (int i = 0; i < c.conceded; ++i) m.concede();
        m.catch_coin();
        m.h.frames(1);
        // The last save is held back until after the frame, so forfeit itself has to take in
        // contacts that no frame has processed yet.
        if (c.saves > 0) m.save();  // touched in the last step before leaving: still counted
        const float clock = m.clock();
        m.mission().forfeit();
        EXPECT_TRUE(m.mission().missionEnd);
        EXPECT_EQ(m.label("saves_b"), std::to_string(c.saves));
        EXPECT_EQ(m.h.store.get_int("Defesas_Team"), c.saves);
        EXPECT_EQ(m.h.store.get_int("GolosSofridos_Team"), c.booked_conceded);
        EXPECT_EQ(m.h.store.get_int("Jogo_por_registar"), 1);
        EXPECT_EQ(m.h.store.get_int("superScore"), 20 + c.saves) << "the statistics keep the saves made";
        EXPECT_EQ(m.h.store.get_int("score"), c.conceded) << "and the goals really let in";
        EXPECT_EQ(m.h.store.get_int("coins"), 1);
        EXPECT_EQ(m.h.backend->writes, 0u) << "the store is not flushed by the match";

        // A second forfeit, a late save and ten more frames must change nothing, or the totals
        // would be added twice.
        m.mission().forfeit();
        m.save();
        m.h.frames(10);
        EXPECT_EQ(m.h.store.get_int("superScore"), 20 + c.saves) << "closed once";
        EXPECT_EQ(m.h.store.get_int("GolosSofridos_Team"), c.booked_conceded);
        EXPECT_EQ(m.clock(), clock) << "the clock stops where the match was left";
    }
}

// Follows a result through the real screens. The table is opened first so that round 1 is pending,
// then the match is played, and returning to the table books it.
TEST(MatchResult, TheNextNormalEntryOfTheTableBooksTheMatchForThePlayersTeam) {
    namespace keys = state::keys;
    MatchFixture m(MatchSetup{.gameDuration = 2.0f});
    screens::register_all(m.h.engine);
    m.h.store.set_int(keys::equipa_selecionada_index, 0);
    m.h.store.set_string(keys::equipa_selecionada_nome, std::string(state::default_team_names[0]));
    m.h.load("Tabela");  // round 1 shown and pending
    m.h.frames(1);

    // Loading the screen again runs the fixture's builder once more, so m now refers to the new
    // match and its new keeper.
    m.h.load("fixture");
    m.h.frames(1);
    for (int i = 0; i < 4; ++i) {
        m.save();
        m.h.frames(1);
    }
    m.concede();
    play_to_the_end(m);
    m.h.load("Tabela");
    m.h.frames(1);
    EXPECT_EQ(m.h.store.get_int(keys::composed(keys::ronda, 1)), 2) << "round 1 booked";
    EXPECT_EQ(m.h.store.get_int(keys::composed(keys::resultado, 0)), 4);
    EXPECT_EQ(m.h.store.get_string(keys::round_result(1, 0)), "4");
    // Four saves against one goal conceded is a win, worth 3 points.
    EXPECT_EQ(m.h.store.get_int(keys::composed(keys::pontos, 0)), 3);
}

TEST(MatchSetUp, TheMatchAppliesTheStoredVolumeAndDressesTheKeeperInTheChosenGlove) {
    struct Case {
        int selected;
        const char* keeper;
        bool warned;
    };
    // With two gloves the valid numbers are 0 and 1. Both 7 and −1 fall back to glove 0, and only
    // those two log a warning.
    for (const Case c : {Case{1, "keeper_1(Clone)", false}, Case{0, "keeper_0(Clone)", false},
                         Case{7, "keeper_0(Clone)", true}, Case{-1, "keeper_0(Clone)", true}}) {
        SCOPED_TRACE(c.selected);
        MatchFixture m(MatchSetup{.gloves = 2});
        // The store is filled before the first frame because the match reads glove and volume as
        // it starts.
        m.h.store.set_int("selectedID", c.selected);
        m.h.store.set_float("sound", 0.0f);
        m.h.frames(1);
        EXPECT_FLOAT_EQ(platform::audio::Audio::of(m.h.engine).master_volume(), 0.0f);
        EXPECT_FLOAT_EQ(m.mission().volume(), 0.0f);
        EXPECT_EQ(m.keeper_object().name(), c.keeper);
        EXPECT_EQ(m.keeper_object().world_position(), (platform::engine::Vec3{0.0f, -5.2f, 0.0f}));
        EXPECT_EQ(m.h.log.contains_fragment(platform::log::Level::warning, "is not in the glove list"), c.warned);
    }
}

TEST(MatchSetUp, WithoutTheGoalObjectTheGoalsReadZeroAndAWarningIsWritten) {
    MatchFixture m(MatchSetup{.goal = false});
    m.h.frames(1);
    EXPECT_TRUE(m.h.log.contains(platform::log::Level::warning, "Cannot find object template qvk_goal"));
    // The match's goal pointer can still be used here and answers with zero goals and no
    // placement. The fixture's own goal() must not be called, as it needs the object.
    EXPECT_EQ(m.mission().goal->goals(), 0);
    EXPECT_EQ(m.mission().goal->placement(), nullptr);
    m.h.frames(10);
    EXPECT_EQ(m.label("conceded_a"), "0");
}
