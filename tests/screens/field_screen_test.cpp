#include <gtest/gtest.h>

#include <string>

#include "career/career_start.hpp"
#include "framework/time_manager.hpp"
#include "league/tabela_fixture.hpp"
#include "match/goal_controller.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite.hpp"
#include "state/keys.hpp"
#include "state/team_names.hpp"

using platform::engine::Object;
using test_support::TabelaDriver;

namespace {

// The real match screen, reached from the table as the player reaches it.
struct FieldScreen : ::testing::Test {
    TabelaDriver t;
    test_support::Harness& h = t.h;

    void SetUp() override {
        career::start_career(t.store, 0, state::default_team_names[0]);
        t.enter();
        h.tap("Botão1");
        h.tap("Play");  // the locker room's, through "loading"
        for (int i = 0; i < 60 && h.engine.screen()->name() != "field"; ++i) h.frames(1);
        ASSERT_EQ(h.engine.screen()->name(), "field");
    }
    bool active(std::string_view name) const { return t.active(name); }
    // Runs the match with the pointer where it is until the continue button shows.
    void play_to_the_end() {
        for (int second = 0; second < 600 && !h.find("botão_continuar"); ++second) h.seconds(1.0);
        ASSERT_NE(h.find("botão_continuar"), nullptr) << "the match never ended";
    }
};

}  // namespace

TEST_F(FieldScreen, StartsWithWhatTheMatchNeedsAndHidesItsPanels) {
    // Built, not yet started: the objects the match looks up by name are active.
    for (const char* name : {"qvk_goal", "level", "crono", "coins", "levelUp", "gameOverMenu", "pauseMenu"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(active(name));
    }
    ASSERT_NE(platform::render::Camera::main(h.engine), nullptr);
    EXPECT_EQ(platform::render::Camera::main(h.engine)->object().tag(), "MainCamera");

    h.frames(1);
    for (const char* name : {"levelUp", "gameOverMenu", "pauseMenu"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(active(name));
    }
    EXPECT_EQ(h.text("crono"), "30 sec");
    EXPECT_EQ(h.text("coins"), "0000");
    EXPECT_EQ(h.engine.find_all_with_tag("Player").size(), 1u) << "one keeper";
}

TEST(FieldScreenGloves, TheKeeperWearsTheChosenGlove) {
    for (int glove = 0; glove < 7; ++glove) {
        SCOPED_TRACE(glove);
        TabelaDriver t;
        t.store.set_int(state::keys::selected_id, glove);
        t.h.load("field");
        t.h.frames(1);
        const auto keepers = t.h.engine.find_all_with_tag("Player");
        ASSERT_EQ(keepers.size(), 1u);
        const Object* gloves = keepers.front()->child("glove");
        ASSERT_NE(gloves, nullptr);
        EXPECT_EQ(gloves->get<platform::render::Sprite>()->art, "glove_" + std::to_string(glove));
    }
}

TEST_F(FieldScreen, AWholeMatchWithoutInputEndsAndContinueBooksItsScore) {
    play_to_the_end();
    const int saves = t.get(state::keys::defesas_team);
    const int conceded = t.get(state::keys::golos_sofridos_team);
    EXPECT_GT(conceded, 0) << "a keeper who never moves lets shots in";
    const char* shown = saves > conceded ? "youwin" : saves < conceded ? "youlose" : "youdraw";
    for (const char* panel : {"youwin", "youlose", "youdraw"}) {
        SCOPED_TRACE(panel);
        EXPECT_EQ(active(panel), std::string(panel) == shown);
    }
    EXPECT_EQ(h.text("Defesas_Final"), std::to_string(saves));
    EXPECT_EQ(h.text("GolosSofridos_Final"), std::to_string(conceded));

    h.tap("botão_continuar");
    ASSERT_EQ(h.engine.screen()->name(), "Tabela");
    h.frames(1);
    // A normal entry: round 1 is booked with the match's score for team 0.
    EXPECT_EQ(t.get(state::keys::ronda, 1), 2);
    EXPECT_EQ(t.get(state::keys::nr_jogos, 0), 1);
    EXPECT_EQ(t.get(state::keys::resultado, 0), saves);
    EXPECT_EQ(t.get(state::keys::pontos, 0), saves > conceded ? 3 : saves == conceded ? 1 : 0);
}

TEST_F(FieldScreen, AGoalConcededRipplesTheNet) {
    const auto* goal = h.find("qvk_goal")->get<netstop::goalController>();
    const Object* net = h.find("rede");
    ASSERT_NE(net, nullptr);
    const auto* ripple = net->get<platform::render::Animator>();
    const auto goal_at = h.find("qvk_goal")->world_position();
    for (int frame = 0; frame < 60 * 30 && goal->goals == 0; ++frame) {
        h.frames(1);
        if (goal->goals == 0) {
            ASSERT_EQ(ripple->playing(), nullptr) << "the net is still before the first goal";
        }
    }
    ASSERT_GT(goal->goals, 0) << "a keeper who never moves lets shots in";
    h.frames(1);
    ASSERT_NE(ripple->playing(), nullptr);
    EXPECT_EQ(ripple->playing()->name, "conceded");
    EXPECT_EQ(h.find("qvk_goal")->world_position(), goal_at) << "only the picture moves, not the goal's area";
}

TEST_F(FieldScreen, PauseFreezesTheClockAndTheMenuResumesOrLeaves) {
    h.seconds(3.0);
    h.tap("Pausa");
    EXPECT_TRUE(game_core::TimeManager::isPaused());
    h.frames(1);
    EXPECT_TRUE(active("pauseMenu"));
    const std::string clock = h.text("crono");
    h.frames(120);
    EXPECT_EQ(h.text("crono"), clock);

    h.tap("Continuar_Pausa");
    h.frames(1);
    EXPECT_FALSE(active("pauseMenu"));

    h.key("Escape");  // Esc presses the pause button
    h.frames(1);
    EXPECT_TRUE(active("pauseMenu"));
    h.tap("Voltar_Tabela");
    ASSERT_EQ(h.engine.screen()->name(), "Tabela");
    EXPECT_FALSE(game_core::TimeManager::isPaused());
    EXPECT_EQ(h.engine.time_scale(), 1.0f);
}
