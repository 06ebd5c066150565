/*
 * Brings seasons to their end, by playing all the rounds or by writing the marks, and checks what
 * the table then offers. Once round 13 is marked 2, Botão1 gives way to Botão2, which opens the
 * trophy panel, names the champion, pays a winning player and raises the season number. Nova_Epoca
 * then clears the league and leads back to round 1. Some tests press the buttons and others call
 * the controller directly, which leaves out the table entry that follows.
 */
#include <gtest/gtest.h>

#include "league/tabela_fixture.hpp"

namespace keys = state::keys;
using test_support::TabelaDriver;

TEST(SeasonEnd, AWholeSeasonGivesConsistentStandingsAndSwapsTheButtons) {
    TabelaDriver t;
    t.choose_team(9, 6, 6);
    t.play_rounds(13);

    int wins = 0;
    int losses = 0;
    int draws = 0;
    for (int team = 0; team < 14; ++team) {
        SCOPED_TRACE(team);
        EXPECT_EQ(t.get(keys::nr_jogos, team), 13);
        // Three points for a win and one for a draw, which ties the points to the separately
        // stored counts.
        EXPECT_EQ(t.get(keys::pontos, team), 3 * t.get(keys::vitoria, team) + t.get(keys::empate, team));
        EXPECT_EQ(t.get(keys::vitoria, team) + t.get(keys::empate, team) + t.get(keys::derrota, team), 13);
        wins += t.get(keys::vitoria, team);
        losses += t.get(keys::derrota, team);
        draws += t.get(keys::empate, team);
    }
    EXPECT_EQ(wins, losses);
    // Each decided match adds one win and each draw adds two to the draw count, so the sum is the
    // number of matches, 13 × 7 = 91.
    EXPECT_EQ(wins + draws / 2, 91);
    EXPECT_EQ(t.get(keys::empate, 9), 13) << "every match of the player ended 6-6";
    for (int round = 1; round <= 13; ++round) EXPECT_EQ(t.get(keys::ronda, round), 2) << round;
    // The first sight of round 1 and 13 entries after matches make 14 × 2 = 28.
    EXPECT_EQ(t.get(keys::coins), 28);
    EXPECT_EQ(t.store.get_string(keys::campeao), t.row_text("EquipasText_", 0));
    EXPECT_FALSE(t.active("Botão1"));
    EXPECT_TRUE(t.active("Botão2"));

    // Later entries of the finished season book nothing but still credit and swap the buttons.
    t.last_match(20, 0);
    t.enter();
    // A 20-0 is waiting, but no round is left to take it. The player keeps 13 matches and the 13
    // points of its draws.
    EXPECT_EQ(t.get(keys::nr_jogos, 9), 13);
    EXPECT_EQ(t.get(keys::pontos, 9), 13);
    EXPECT_EQ(t.get(keys::coins), 30);
    // jornada_2 stops at 14, one past the last round.
    EXPECT_EQ(t.get(keys::jornada_2), 14);
    EXPECT_FALSE(t.active("Botão1"));
    EXPECT_TRUE(t.active("Botão2"));
}

TEST(SeasonEnd, TheTrophyPaysOnlyAChampionPlayerAndRaisesTheSeasonOnce) {
    struct Case {
        int saves;
        int conceded;
        bool champion;
    };
    // 30 saves a match win every match (39 points, more than anyone else can reach); 30 goals
    // conceded lose every one.
    for (const Case c : {Case{30, 0, true}, Case{0, 30, false}}) {
        SCOPED_TRACE(c.champion ? "player champion" : "another champion");
        TabelaDriver t;
        t.choose_team(5, c.saves, c.conceded);
        t.play_rounds(13);
        const std::string leader = t.row_text("EquipasText_", 0);
        // Checks that the season went as the case intends, since the coin checks below mean
        // nothing otherwise.
        ASSERT_EQ(leader == t.name_of(5), c.champion);

        t.press("Botão2");
        EXPECT_TRUE(t.active("Panel_Trofeu"));
        EXPECT_EQ(t.h.text("Campeão"), leader + " is the Champion!");
        // 14 entries give 28 coins, and the champion's bonus of 50 makes 78.
        EXPECT_EQ(t.get(keys::coins), 28 + (c.champion ? 50 : 0));
        EXPECT_EQ(t.get(keys::season), 2);
        EXPECT_FALSE(t.active("Botão2")) << "the panel is open";

        // Back, a second press, a visit to the menu and back: the season has ended once.
        t.press("Fechar_Trofeu");
        EXPECT_FALSE(t.active("Panel_Trofeu"));
        EXPECT_TRUE(t.active("Botão2")) << "the season end is still on offer";
        t.press("Botão2");
        // A continue entry earns no coins, so any change in the total below could come only from
        // the trophy being paid again.
        t.continue_entry();
        t.press("Botão2");
        EXPECT_TRUE(t.active("Panel_Trofeu"));
        EXPECT_EQ(t.h.text("Campeão"), leader + " is the Champion!");
        EXPECT_EQ(t.get(keys::coins), 28 + (c.champion ? 50 : 0));
        EXPECT_EQ(t.get(keys::season), 2);

        t.press("Nova_Epoca");  // clears the league and enters the table again
        // The press has already run one frame. This one gives the reloaded table time to show
        // before its texts are read.
        t.h.frames(1);
        EXPECT_EQ(t.h.text("Season_x"), "Season 2");
        for (int r = 0; r < 14; ++r) {
            EXPECT_EQ(t.row_text("EquipasText_", r), t.name_of(r));
            EXPECT_EQ(t.row_text("Pontostext_", r), "0");
            EXPECT_EQ(t.row_text("Resultados_", r), "-");
        }
        EXPECT_EQ(t.h.text("Roundtext"), "Round 1");
        EXPECT_EQ(t.get(keys::ronda, 1), 1);
        EXPECT_EQ(t.get(keys::ronda, 13), 0);
        EXPECT_EQ(t.get(keys::jornada_2), 2);
        // Entering the cleared league is a normal entry and adds 2 coins, 28 to 30 or 78 to 80.
        EXPECT_EQ(t.get(keys::coins), 30 + (c.champion ? 50 : 0));
        EXPECT_FALSE(t.active("Panel_Trofeu"));
        EXPECT_TRUE(t.active("Botão1"));
        EXPECT_FALSE(t.active("Botão2"));
    }
}

TEST(SeasonEnd, TheChampionTestComparesNames) {
    struct Case {
        const char* label;
        std::string player_name;
        bool bonus;
    };
    // Teams 3 and 8 finish level at the top: team 3, the lower index, is champion. The player,
    // team 8, is paid only when both carry the same name.
    const Case cases[] = {
        {"level on points, player second", "Clube Oito", false},
        {"same name as the champion", "Clube Três", true},
        {"no player name", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TabelaDriver t;
        for (int i = 0; i < 14; ++i) t.store.set_string(keys::composed(keys::equipa, i), "Clube " + std::to_string(i));
        t.store.set_string(keys::composed(keys::equipa, 3), "Clube Três");
        // Team 8 gets the champion's name only in the second case. In the third it is still "Clube
        // Oito" while the player's stored name is empty.
        t.store.set_string(keys::composed(keys::equipa, 8), c.player_name == "Clube Três" ? "Clube Três" : "Clube Oito");
        t.store.set_int(keys::equipa_selecionada_index, 8);
        t.store.set_string(keys::equipa_selecionada_nome, c.player_name);
        t.store.set_int(keys::composed(keys::pontos, 3), 30);
        t.store.set_int(keys::composed(keys::pontos, 8), 30);
        // Without this mark the trophy would change nothing.
        t.store.set_int(keys::composed(keys::ronda, 13), 2);
        // The entry sorts the table and stores the champion's name, which the trophy needs. As a
        // continue it leaves the coins at 0, so the total is the bonus alone.
        t.continue_entry();
        ASSERT_EQ(t.store.get_string(keys::campeao), "Clube Três");

        t.season_end().FimdeEpoca_Trofeu();
        EXPECT_EQ(t.h.text("Campeão"), "Clube Três is the Champion!");
        EXPECT_EQ(t.get(keys::coins), c.bonus ? 50 : 0);
        EXPECT_EQ(t.get(keys::season), 2);
    }
}

TEST(SeasonEnd, TheTrophyBeforeTheLastRoundChangesNothing) {
    TabelaDriver t;
    t.choose_team(0, 30, 0);
    t.play_rounds(12);  // round 13 pending
    t.season_end().FimdeEpoca_Trofeu();
    EXPECT_FALSE(t.active("Panel_Trofeu"));
    // 13 normal entries at 2 coins, with no bonus even though the player won every match.
    EXPECT_EQ(t.get(keys::coins), 26);
    EXPECT_EQ(t.get(keys::season), 1);
}

TEST(SeasonEnd, TheNewSeasonKeepsTheCareerAndTheStoredResults) {
    TabelaDriver t;
    t.choose_team(2, 4, 1);
    t.play_rounds(13);
    t.season_end().FimdeEpoca_Trofeu();
    // Read before the reset, so that the comparison below shows the new season left it alone.
    const std::string result = t.store.get_string(keys::round_result(7, 2));
    t.season_end().Nova_Epoca();
    EXPECT_FALSE(t.active("Panel_Trofeu"));
    EXPECT_EQ(t.get(keys::season), 2);
    EXPECT_EQ(t.get(keys::equipa_selecionada_index), 2);
    EXPECT_EQ(t.store.get_string(keys::round_result(7, 2)), result);
    EXPECT_EQ(t.get(keys::pontos, 2), 0);
    // No frame has run since the reset, so the table has not been entered again. That entry would
    // set this to 2.
    EXPECT_EQ(t.get(keys::jornada_2), 0);
}

TEST(SeasonEnd, OnceRound13IsPlayedEveryEntryOffersTheSeasonEndAndNoMatch) {
    TabelaDriver t;
    t.choose_team(2, 9, 3);
    t.play_rounds(13);
    // A restart after the last round comes back through the menu's Continue.
    for (const bool continuing : {true, true, false, true}) {
        SCOPED_TRACE(continuing ? "continue entry" : "normal entry");
        if (continuing) {
            t.continue_entry();
        } else {
            t.enter();
        }
        EXPECT_FALSE(t.active("Botão1"));
        EXPECT_TRUE(t.active("Botão2"));
    }
    const int season = t.get(keys::season);
    t.press("Botão2");
    EXPECT_TRUE(t.active("Panel_Trofeu"));
    // The entries before the press left the season number alone, and the first press raises it by
    // one.
    EXPECT_EQ(t.get(keys::season), season + 1);
}

// Esc on the trophy panel closes it, not the table: the season stays finished.
TEST(SeasonEnd, EscClosesTheTrophyPanelAndKeepsTheTable) {
    TabelaDriver t;
    t.choose_team(2, 9, 3);
    t.play_rounds(13);
    t.press("Botão2");
    t.h.key("Escape");
    t.h.frames(1);
    EXPECT_FALSE(t.active("Panel_Trofeu"));
    EXPECT_TRUE(t.active("Botão2"));
    EXPECT_NE(t.h.find("Liga"), nullptr) << "still on the table";
    // The press had already raised the season to 2, and closing the panel does not take that back.
    EXPECT_EQ(t.get(keys::season), 2);
}

TEST(SeasonEnd, AStoredSeasonEndsOnlyWhenRound13IsPlayed) {
    struct Case {
        int round_12;
        int round_13;
        bool season_over;
    };
    // Round 12 played alone still leaves round 13's match to play.
    for (const Case c : {Case{2, 2, true}, Case{2, 0, false}, Case{0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "Ronda_12 " << c.round_12 << ", Ronda_13 " << c.round_13);
        TabelaDriver t;
        t.store.set_int(keys::composed(keys::ronda, 12), c.round_12);
        t.store.set_int(keys::composed(keys::ronda, 13), c.round_13);
        // Each case gets the value a finished season leaves here, so the buttons have to follow
        // round 13's mark and not this counter.
        t.store.set_int(keys::jornada_2, 14);
        t.continue_entry();
        EXPECT_EQ(t.active("Botão1"), !c.season_over);
        EXPECT_EQ(t.active("Botão2"), c.season_over);
    }
}
