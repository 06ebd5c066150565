#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/canvas.hpp"
#include "career/career_start.hpp"
#include "framework/time_manager.hpp"
#include "platform/audio/audio.hpp"
#include "league/tabela_fixture.hpp"
#include "match/goal_controller.hpp"
#include "match/mission_one.hpp"
#include "match/player_controller.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/layout_rect.hpp"
#include "platform/ui/text_label.hpp"
#include "state/keys.hpp"
#include "state/team_names.hpp"

using platform::engine::Object;
using test_support::TabelaDriver;

namespace {

// The real match screen, loaded after the table's first normal entry of a career, as its play
// button (through whatever screens lead there) loads it.
struct FieldScreen : ::testing::Test {
    TabelaDriver t;
    test_support::Harness& h = t.h;

    void SetUp() override {
        career::start_career(t.store, 0, state::default_team_names[0]);
        t.enter();
        h.load("field");
    }
    /// A career's first match waits for the keeper to be steered: the player takes hold of it
    /// where it stands, and the kick-off's count starts.
    void take_the_keeper() {
        h.frames(1);
        const Object& keeper = *h.find("MissionOne")->get<netstop::MissionOne>()->player->object();
        const auto at = platform::render::Camera::main(h.engine)->world_to_screen(keeper.world_position());
        h.pointer(at.x, at.y);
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
    take_the_keeper();
    play_to_the_end();
    const int saves = t.get(state::keys::defesas_team);
    const int conceded = t.get(state::keys::golos_sofridos_team);
    EXPECT_GT(conceded, 0) << "a keeper who never moves lets shots in";
    const char* shown = saves > conceded ? "youwin" : saves < conceded ? "youlose" : "youdraw";
    for (const char* panel : {"youwin", "youlose", "youdraw"}) {
        SCOPED_TRACE(panel);
        EXPECT_EQ(active(panel), std::string(panel) == shown);
    }
    EXPECT_EQ(h.text("Placar_Primeira_Final"), std::to_string(saves));
    EXPECT_EQ(h.text("Placar_Segunda_Final"), std::to_string(conceded));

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
    take_the_keeper();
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
    EXPECT_TRUE(active("Pergunta_Sair"));
    h.tap("Pergunta_Sair_Yes");
    ASSERT_EQ(h.engine.screen()->name(), "Tabela");
    EXPECT_FALSE(game_core::TimeManager::isPaused());
    EXPECT_EQ(h.engine.time_scale(), 1.0f);
}

TEST_F(FieldScreen, LeavingAsksFirstAndNoOrEscKeepsTheMatchPaused) {
    h.seconds(3.0);
    h.tap("Pausa");
    h.frames(1);
    h.tap("Voltar_Tabela");
    ASSERT_TRUE(active("Pergunta_Sair"));
    EXPECT_EQ(h.text("Pergunta_Sair_Texto"), "Leave the match? It counts as a loss.");
    EXPECT_EQ(h.engine.screen()->name(), "field");

    h.key("Escape");  // answers the question, not the pause button under it
    EXPECT_FALSE(active("Pergunta_Sair"));
    h.tap("Voltar_Tabela");
    h.tap("Pergunta_Sair_No");
    EXPECT_FALSE(active("Pergunta_Sair"));
    for (int frame = 0; frame < 30; ++frame) h.frames(1);
    EXPECT_EQ(h.engine.screen()->name(), "field");
    EXPECT_TRUE(game_core::TimeManager::isPaused());
    EXPECT_EQ(h.engine.time_scale(), 0.0f);
    EXPECT_TRUE(active("pauseMenu"));
    EXPECT_FALSE(active("gameOverMenu"));

    h.tap("Continuar_Pausa");
    h.frames(1);
    EXPECT_FALSE(game_core::TimeManager::isPaused());
    EXPECT_FALSE(active("pauseMenu"));
    EXPECT_EQ(h.engine.time_scale(), 0.0f) << "play goes on after its count";
    h.frames(60 * 3);
    EXPECT_EQ(h.engine.time_scale(), 1.0f);
}

// Leaving is a loss whatever the score so far: the opponent is booked one goal above the saves.
TEST_F(FieldScreen, LeavingForfeitsTheMatchAndTheTableBooksItAsALoss) {
    // The previous match's score is still in the hand-off keys.
    t.last_match(14, 13);
    t.store.set_int(state::keys::jogo_por_registar, 0);
    const int saves_before = t.get(state::keys::super_score);
    h.seconds(3.0);
    auto& match = *h.find("MissionOne")->get<netstop::MissionOne>();
    auto& keeper = *match.player->object()->get<netstop::PlayerController>();
    keeper.totalCollectedObjects += 3;
    h.find("qvk_goal")->get<netstop::goalController>()->goals += 1;
    h.frames(1);
    const int saves = match.player->savedGoals();
    ASSERT_GT(saves, match.goal->goals()) << "ahead when leaving";

    h.tap("Pausa");
    h.frames(1);
    h.tap("Voltar_Tabela");
    EXPECT_EQ(h.text("Pergunta_Sair_Texto"), "Leave the match? It counts as a loss.");
    h.tap("Pergunta_Sair_Yes");
    ASSERT_EQ(h.engine.screen()->name(), "Tabela");
    EXPECT_EQ(t.get(state::keys::defesas_team), saves);
    EXPECT_EQ(t.get(state::keys::golos_sofridos_team), saves + 1);
    EXPECT_EQ(t.get(state::keys::super_score), saves_before + saves) << "lifetime saves count the match so far";

    h.frames(1);
    EXPECT_EQ(t.get(state::keys::ronda, 1), 2);
    EXPECT_EQ(t.get(state::keys::resultado, 0), saves) << "round 1 is the match just left, not the one before";
    EXPECT_EQ(t.get(state::keys::pontos, 0), 0);
    EXPECT_EQ(t.get(state::keys::derrota, 0), 1);
}

// A match left without its end (a screen loaded directly, the game closed) books nothing, and the
// previous match's score is never booked a second time.
TEST_F(FieldScreen, AMatchLeftWithoutItsEndBooksNothing) {
    t.last_match(14, 13);
    t.store.set_int(state::keys::jogo_por_registar, 0);  // booked already
    h.frames(1);
    t.enter();
    EXPECT_EQ(t.get(state::keys::ronda, 1), 1) << "round 1 still awaits its match";
    EXPECT_EQ(t.get(state::keys::nr_jogos, 0), 0);
}

namespace {

// Where a world point shows on the canvas (pixels, y down).
platform::engine::Vec2 on_canvas(test_support::Harness& h, const Object& object) {
    return platform::render::Camera::main(h.engine)->world_to_screen(object.world_position());
}

// The top edge on the canvas of an object's picture (its own or its child's), as drawn now.
float top_on_canvas(test_support::Harness& h, const Object& object) {
    const auto* sprite = object.get_in_children<platform::render::Sprite>();
    const float half_height = sprite ? sprite->size.y * sprite->object().world_scale().y / 2.0f : 0.0f;
    const float pixels_per_unit = platform::engine::canvas_size(platform::engine::Orientation::portrait).y / 16.0f;
    return on_canvas(h, object).y - half_height * pixels_per_unit;
}

int in_play(const std::vector<Object*>& pool) {
    return static_cast<int>(std::count_if(pool.begin(), pool.end(), [](const Object* o) { return o->active(); }));
}

}  // namespace

TEST_F(FieldScreen, CoinsFallIntoTheKeepersReachAndCountWhenCaughtAndTheBarHidesNothingInPlay) {
    take_the_keeper();
    h.frames(1);
    auto& match = *h.find("MissionOne")->get<netstop::MissionOne>();
    ASSERT_EQ(match.coinPool.size(), 2u);
    const float keeper_y = on_canvas(h, *match.player->object()).y;
    const float bar_bottom = [&] {
        const auto bar = platform::ui::canvas_rect(*h.find("Barra"));
        return bar.y + bar.height;
    }();

    match.player->collectedBalls(match.balls4Cash);  // the save that releases a burst
    int caught = 0;
    std::vector<const Object*> in_play_before;
    for (int frame = 0; frame < 60 * 8 && caught < 2; ++frame) {
        // The keeper follows the lowest coin in play, as a player would.
        const Object* lowest = nullptr;
        for (const Object* c : match.coinPool) {
            if (c->active() && (!lowest || c->world_position().y < lowest->world_position().y)) lowest = c;
        }
        for (const auto* pool : {&match.coinPool, &match.objectGamePool}) {
            for (const Object* o : *pool) {
                const bool shot_now = o->active() && !std::ranges::count(in_play_before, o);
                if (!o->active()) continue;
                EXPECT_GE(top_on_canvas(h, *o), bar_bottom) << o->name() << " is under the top bar";
                // Coins fall straight; a ball starts on screen and may bend wide off it.
                if (pool == &match.objectGamePool && !shot_now) continue;
                // The picture at rest (a coin's pulse may swell it past the edge for a moment).
                const float half_width =
                    o->get_in_children<platform::render::Sprite>()->size.x / 2.0f * platform::engine::canvas_size(platform::engine::Orientation::portrait).y / 16.0f;
                EXPECT_GE(on_canvas(h, *o).x - half_width, -0.5f) << o->name() << " is off the left edge";
                EXPECT_LE(on_canvas(h, *o).x + half_width, platform::engine::canvas_size(platform::engine::Orientation::portrait).x + 0.5f) << o->name();
            }
        }
        in_play_before.clear();
        for (const Object* o : match.objectGamePool) {
            if (o->active()) in_play_before.push_back(o);
        }
        if (lowest) {
            const auto at = on_canvas(h, *lowest);
            h.pointer(at.x, keeper_y);
        } else {
            h.frames(1);
        }
        caught = match.player->coins();
    }
    EXPECT_EQ(caught, 2) << "both coins of the burst reached the keeper";
    h.frames(1);
    EXPECT_EQ(h.text("coins"), "0002");
    h.seconds(0.5);
    EXPECT_EQ(in_play(match.coinPool), 0) << "a caught coin leaves play behind the keeper";
    EXPECT_EQ(match.player->coins(), 2) << "and counts once";
}

// The top bar and the end card say the match as football, in the order the table lists its
// fixture: the player's team on its side, with the saves as its goals.
TEST(FieldScreenTeams, TheScoreLineFollowsTheTablesFixtureOrder) {
    struct Case {
        int team;
        int rounds_played;
        bool custom_names;
        const char* first;
        const char* second;
        bool player_first;
    };
    const Case cases[] = {
        {0, 0, false, "Pedraluz FC", "Costazul SC", true},
        {0, 1, false, "Pedraluz FC", "Operário Pinhalvo", true},
        {0, 1, true, "Clube 0", "Clube 12", true},
        {13, 0, false, "Pedraluz FC", "Costazul SC", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " v " << c.second);
        TabelaDriver t;
        t.choose_team(c.team);
        for (int round = 1; round <= c.rounds_played; ++round) {
            t.store.set_int(state::keys::composed(state::keys::ronda, round), 2);
        }
        for (int i = 0; c.custom_names && i < 14; ++i) {
            t.store.set_string(state::keys::composed(state::keys::equipa, i), "Clube " + std::to_string(i));
        }
        t.h.load("field");
        t.h.seconds(3.0);
        auto& match = *t.h.find("MissionOne")->get<netstop::MissionOne>();
        match.player->object()->get<netstop::PlayerController>()->totalCollectedObjects += 2;
        t.h.frames(1);
        EXPECT_EQ(t.h.text("Equipa_Primeira"), c.first);
        EXPECT_EQ(t.h.text("Equipa_Segunda"), c.second);
        const std::string saves = std::to_string(match.player->savedGoals());
        const std::string conceded = std::to_string(match.goal->goals());
        EXPECT_EQ(t.h.text("Placar_Primeira"), c.player_first ? saves : conceded);
        EXPECT_EQ(t.h.text("Placar_Segunda"), c.player_first ? conceded : saves);
        // The end card, hidden until the whistle, says it alike.
        const auto card_text = [&t](const char* name) { return t.h.engine.find_any(name)->get<platform::ui::TextLabel>()->text; };
        EXPECT_EQ(card_text("Equipa_Primeira_Final"), c.first);
        EXPECT_EQ(card_text("Placar_Primeira_Final"), t.h.text("Placar_Primeira"));
        EXPECT_EQ(card_text("Placar_Segunda_Final"), t.h.text("Placar_Segunda"));
        EXPECT_EQ(card_text("Legenda_Primeira_Final"), c.player_first ? "saves" : "goals conceded");
        EXPECT_EQ(card_text("Legenda_Segunda_Final"), c.player_first ? "goals conceded" : "saves");
    }
}

TEST_F(FieldScreen, TheTopBarsPartsDoNotOverlap) {
    h.frames(1);
    const Object& bar = *h.find("Barra");
    const auto outer = platform::ui::canvas_rect(bar);
    std::vector<std::pair<std::string, platform::ui::Rect>> parts;
    for (const auto& child : bar.children()) parts.emplace_back(child->name(), platform::ui::canvas_rect(*child));
    ASSERT_GE(parts.size(), 9u);
    const auto overlap = [](const platform::ui::Rect& a, const platform::ui::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto& [name, rect] = parts[i];
        SCOPED_TRACE(name);
        EXPECT_GE(rect.x, outer.x);
        EXPECT_GE(rect.y, outer.y);
        EXPECT_LE(rect.x + rect.width, outer.x + outer.width);
        EXPECT_LE(rect.y + rect.height, outer.y + outer.height);
        for (std::size_t j = i + 1; j < parts.size(); ++j) EXPECT_FALSE(overlap(rect, parts[j].second)) << parts[j].first;
    }
}

// The pause panel holds the music and sound switches and How to play, which names every
// control; Esc closes How to play and leaves the match paused.
TEST_F(FieldScreen, ThePausePanelHasTheSwitchesAndHowToPlay) {
    h.seconds(1.0);
    h.tap("Pausa");
    h.frames(1);
    ASSERT_TRUE(active("pauseMenu"));
    EXPECT_TRUE(active("MusicButton"));
    h.tap("SoundButton");
    EXPECT_FLOAT_EQ(platform::audio::Audio::of(h.engine).master_volume(), h.store.get_float("sound"));
    h.tap("Pausa_Como_Jogar");
    ASSERT_TRUE(active("Pausa_Ajuda"));
    const std::string text = h.text("Pausa_Ajuda_Texto");
    for (const char* control : {"mouse or a finger", "\u2190/\u2192", "A/D", "gamepad", "Esc"}) {
        EXPECT_NE(text.find(control), std::string::npos) << control;
    }
    h.key("Escape");
    h.frames(1);
    EXPECT_FALSE(active("Pausa_Ajuda"));
    EXPECT_TRUE(active("pauseMenu"));
    EXPECT_TRUE(game_core::TimeManager::isPaused());
}

// A career's first match waits under a hint that names the controls until the keeper is first
// steered, then counts 3-2-1; any other match kicks off with the count at once.
TEST(FieldScreenHint, ACareersFirstMatchWaitsForTheKeeperToMoveThenCountsIn) {
    struct Case {
        const char* what;
        int season;
        int rounds_played;
        bool hint;
    };
    for (const Case c : {Case{"first match", 1, 0, true}, Case{"round 2", 1, 1, false}, Case{"a later season", 2, 0, false}}) {
        SCOPED_TRACE(c.what);
        TabelaDriver t;
        career::start_career(t.store, 0, TabelaDriver::name_of(0));
        t.store.set_int(state::keys::season, c.season);
        for (int round = 1; round <= c.rounds_played; ++round) t.store.set_int(state::keys::composed(state::keys::ronda, round), 2);
        t.h.load("field");
        t.h.frames(1);
        EXPECT_EQ(t.active("Dica_Primeiro_Jogo"), c.hint);
        EXPECT_EQ(t.active("Contagem_Número"), !c.hint) << "the count starts at once without the hint";
        if (!c.hint) continue;
        EXPECT_NE(t.h.text("Dica_Primeiro_Jogo_Texto").find("A/D"), std::string::npos);
        t.h.frames(300);  // five seconds of waiting: nothing moves, the clock stands
        EXPECT_EQ(t.h.engine.time_scale(), 0.0f);
        EXPECT_EQ(t.h.text("crono"), "30 sec");
        EXPECT_FALSE(t.active("Contagem_Número"));
        t.h.pointer(200.0f, 900.0f);  // the player steers
        t.h.frames(1);
        EXPECT_FALSE(t.active("Dica_Primeiro_Jogo"));
        EXPECT_EQ(t.h.text("Contagem_Número"), "3");
    }
}
