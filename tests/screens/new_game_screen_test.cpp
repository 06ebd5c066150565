/*
 * Plays the new-game screen through the shared career fixture and checks both the labels on show
 * and the keys the career is stored under. Opening the screen already chooses the first team, so a
 * test that wants to see a later reset first changes the stored points or season, then picks or
 * steps again. Leaving for the menu and entering the league table are driven from the screen's own
 * controls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/career_screens_fixture.hpp"

using test_support::CareerScreens;
namespace keys = state::keys;

namespace {
std::vector<std::string> listed(const CareerScreens& c) { return c.list().options; }
// Turns the names into a vector so that gtest can compare them with the dropdown's options in one
// check.
std::vector<std::string> as_list(const state::TeamNames& names) { return {names.begin(), names.end()}; }
}  // namespace

TEST(NewGameScreen, OpeningItStartsAFreshLeagueWithTheFirstTeamAndSwitchesTheSoundOn) {
    CareerScreens c;
    c.career_under_way(5);
    // Music 1 and sound 0 both differ from the 2 and 1.0 expected below, so those checks pass only
    // if opening the screen wrote the keys.
    c.store.set_int(keys::music, 1);
    c.store.set_float(keys::sound, 0.0f);
    c.open("NewGame");

    EXPECT_EQ(listed(c), as_list(CareerScreens::defaults()));
    EXPECT_EQ(c.list().value(), 0) << "the previous career's team is not preselected";
    EXPECT_EQ(c.h.text("Equipa_Escolhida"), state::default_team_names[0]);
    EXPECT_EQ(c.store.get_int(keys::equipa_selecionada_index), 0);
    EXPECT_EQ(c.store.get_string(keys::equipa_selecionada_nome), state::default_team_names[0]);
    EXPECT_EQ(c.store.get_int(keys::season), 1);
    c.expect_league_reset();
    EXPECT_EQ(c.store.get_int(keys::music), 2);
    EXPECT_EQ(c.store.get_float(keys::sound), 1.0f);

    // Leaving at once keeps that: the career is the first team's, at season 1.
    c.press("Voltar");
    EXPECT_EQ(c.screen(), "menu");
    EXPECT_EQ(c.store.get_string(keys::equipa_selecionada_nome), state::default_team_names[0]);
}

TEST(NewGameScreen, EveryPickResetsTheLeagueAgainEvenOfTheTeamAlreadyChosen) {
    CareerScreens c;
    c.open("NewGame");
    c.pick_team(4);
    EXPECT_EQ(c.h.text("Dropdown"), state::default_team_names[4]);
    EXPECT_EQ(c.h.text("Equipa_Escolhida"), state::default_team_names[4]);
    EXPECT_EQ(c.store.get_int(keys::equipa_selecionada_index), 4);
    EXPECT_EQ(c.store.get_string(keys::equipa_selecionada_nome), state::default_team_names[4]);

    // Three points and season 2 are planted so that the second pick has something to clear. If
    // picking the current team counted as no change, both would still be there.
    c.store.set_int(keys::composed(keys::pontos, 4), 3);
    c.store.set_int(keys::season, 2);
    c.pick_team(4);
    EXPECT_EQ(c.store.get_int(keys::composed(keys::pontos, 4)), 0);
    EXPECT_EQ(c.store.get_int(keys::season), 1);
    EXPECT_EQ(c.store.get_int(keys::equipa_selecionada_index), 4);
}

TEST(NewGameScreen, ListsTheCustomNamesOnlyWhenTheFirstIsSet) {
    state::TeamNames custom = CareerScreens::defaults();
    custom[0] = "Sociedade Desportiva";  // 20 characters
    // Entry 0 alone decides which list is shown: with it set, all the custom names are used as
    // they are, even the empty entry 7. Further down it is emptied, and the defaults return
    // although entry 1 has a name.
    custom[7] = "";
    {
        CareerScreens c;
        c.name_teams(custom);
        c.open("NewGame");
        EXPECT_EQ(listed(c), as_list(custom)) << "an empty later name stays an empty entry";
        EXPECT_EQ(c.store.get_string(keys::equipa_selecionada_nome), "Sociedade Desportiva");
    }
    custom[0] = "";
    custom[1] = "Only this one";
    CareerScreens c;
    c.name_teams(custom);
    c.open("NewGame");
    EXPECT_EQ(listed(c), as_list(CareerScreens::defaults()));
}

TEST(NewGameScreen, StartEntersTheTableAsANormalEntryWithThePickedTeam) {
    CareerScreens c;
    c.store.set_int(keys::coins, 10);
    c.open("NewGame");
    c.pick_team(4);
    c.press("Começar");
    ASSERT_EQ(c.screen(), "Tabela");
    EXPECT_EQ(c.store.get_int(keys::coins), 12) << "a normal entry pays its two coins";
    EXPECT_EQ(c.store.get_int(keys::composed(keys::ronda, 1)), 1) << "round 1 shown and pending";
    EXPECT_EQ(c.h.text("Team"), state::default_team_names[4]);
}

TEST(NewGameScreen, EscClosesAnOpenListFirstThenGoesBackToTheMenu) {
    CareerScreens c;
    c.open("NewGame");
    c.h.tap("Dropdown");
    ASSERT_TRUE(c.list().expanded());
    c.h.key("Escape");
    EXPECT_FALSE(c.list().expanded());
    EXPECT_EQ(c.screen(), "NewGame");
    c.h.key("Escape");
    c.h.frames(1);
    EXPECT_EQ(c.screen(), "menu");
}

TEST(NewGameScreen, TheArrowsStepThroughTheTeamsRoundTheEndsAndEachStepResets) {
    CareerScreens c;
    c.open("NewGame");
    c.press("Equipa_Anterior");
    // One step back from index 0 wraps to 13, and the next step forward wraps to 0 again. Season 3
    // is stored only then, so the final season 1 comes from the four steps from 0 to 4.
    EXPECT_EQ(c.store.get_int(keys::equipa_selecionada_index), 13);
    EXPECT_EQ(c.h.text("Equipa_Escolhida"), state::default_team_names[13]);
    c.press("Equipa_Seguinte");
    c.store.set_int(keys::season, 3);
    for (int i = 0; i < 4; ++i) c.press("Equipa_Seguinte");
    EXPECT_EQ(c.list().value(), 4);
    EXPECT_EQ(c.store.get_string(keys::equipa_selecionada_nome), state::default_team_names[4]);
    EXPECT_EQ(c.store.get_int(keys::season), 1);
}
