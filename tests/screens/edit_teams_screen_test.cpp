/*
 * Drives the team-name editor as a player would, by taps, typing and keys, and compares what the
 * fields show with what the store holds. Edits live in the fields until Save or Restore writes
 * them. Two kinds of question can stand in between: one before a career in progress is lost, one
 * before unsaved names are dropped. The tests check both answers to each, and that refusing
 * changes neither fields nor store.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/text_input.hpp"
#include "screens/career_screens_fixture.hpp"

using test_support::CareerScreens;
namespace keys = state::keys;

namespace {

std::string field_name(int i) { return "Equipa_" + std::to_string(i); }
std::string field(const CareerScreens& c, int i) { return c.h.find(field_name(i))->get<platform::ui::TextInput>()->text(); }
// Empty both for a name never written and for one saved as empty.
std::string stored(const CareerScreens& c, int i) { return c.store.get_string(keys::composed(keys::equipa, i)); }

/// Replaces a field's text as the player does: a click selects it all, typing replaces it.
void rename(CareerScreens& c, int i, const std::string& name) {
    c.h.tap(field_name(i));
    // Typing nothing would leave the selected text in place, so an empty name needs the key that
    // deletes it.
    if (name.empty()) {
        c.h.key("Backspace");
    } else {
        c.h.type(name);
    }
    // Ends the typing, so that a following Escape reaches the screen instead of the field.
    c.h.key("Return");
}

}  // namespace

TEST(EditTeamsScreen, ShowsTheNamesInUse) {
    {
        CareerScreens c;
        c.open("Edit_Teams");
        for (int i = 0; i < state::team_count; ++i) EXPECT_EQ(field(c, i), state::default_team_names[i]) << i;
    }
    state::TeamNames custom = CareerScreens::defaults();
    custom[0] = "Sociedade Desportiva";
    // An empty name other than the first is shown as it is, not replaced by its default.
    custom[9] = "";
    CareerScreens c;
    c.name_teams(custom);
    // The names have to be in the store before the screen opens.
    c.open("Edit_Teams");
    for (int i = 0; i < state::team_count; ++i) EXPECT_EQ(field(c, i), custom[i]) << i;
}

TEST(EditTeamsScreen, SaveStoresTheFieldsAsTypedAndEndsTheCareer) {
    CareerScreens c;
    c.career_under_way();
    // The empty team name alone makes this count as no career. The league's figures stay in the
    // store, so the reset below has something to clear.
    c.store.set_string(keys::equipa_selecionada_nome, "");  // no career: no question
    c.open("Edit_Teams");
    rename(c, 3, "Grupo Desportivo Alvorada");  // longer than a field takes
    rename(c, 0, "");
    c.press("Gravar");
    EXPECT_FALSE(c.shown("Pergunta_Gravar"));

    EXPECT_EQ(stored(c, 0), "");
    EXPECT_EQ(stored(c, 3), "Grupo Desportivo Alvorad") << "24 characters kept";
    // A field nobody touched is stored too, with the default it was showing.
    EXPECT_EQ(stored(c, 5), state::default_team_names[5]);
    c.expect_league_reset();
    EXPECT_EQ(c.store.get_int(keys::equipa_selecionada_nome), 0) << "an int: the name reads empty";
    EXPECT_EQ(c.store.get_int(keys::season), 4) << "the season stays";
    EXPECT_EQ(c.h.text("Estado"), "Names saved. Start a New game to play.");

    // With the first name empty, every list shows the defaults again.
    c.press("Voltar");
    c.press("Botão_NovoJogo");
    ASSERT_EQ(c.screen(), "NewGame");
    // Team 3 does have a stored name, but the empty name of team 0 makes the list ignore the whole
    // set.
    EXPECT_EQ(c.list().options[3], state::default_team_names[3]);
}

TEST(EditTeamsScreen, RestorePutsTheDefaultsBackAndStoresThem) {
    CareerScreens c;
    c.open("Edit_Teams");
    rename(c, 2, "Sociedade Desportiva");
    // The typed name was never saved and there is no career, so Restore overwrites it without
    // asking.
    c.press("Repor");
    for (int i = 0; i < state::team_count; ++i) {
        EXPECT_EQ(field(c, i), state::default_team_names[i]) << i;
        EXPECT_EQ(stored(c, i), state::default_team_names[i]) << i;
    }
    EXPECT_EQ(c.h.text("Estado"), "Default names back. Start a New game to play.");
}

TEST(EditTeamsScreen, SaveAndRestoreAskFirstWhileACareerIsUnderWayThenContinueShowsTheNotice) {
    for (const char* control : {"Gravar", "Repor"}) {
        SCOPED_TRACE(control);
        // A fresh game for each control, since answering Yes ends the career the question depends
        // on.
        CareerScreens c;
        c.career_under_way();
        c.open("Edit_Teams");
        rename(c, 1, "Sociedade Desportiva");
        const std::string question = std::string("Pergunta_") + control;

        c.press(control);
        ASSERT_TRUE(c.shown(question));
        EXPECT_EQ(c.h.text(question + "_Texto"), "Start a new career? The current league will be lost.");
        // No and, further down, Escape must both refuse. Nothing has been saved before, so the
        // empty stored name proves that neither wrote anything.
        c.press(question + "_No");
        EXPECT_FALSE(c.shown(question));
        c.press(control);
        c.h.key("Escape");
        EXPECT_FALSE(c.shown(question));
        EXPECT_EQ(c.screen(), "Edit_Teams") << "Esc answered the question only";
        EXPECT_EQ(stored(c, 1), "");
        c.expect_league_kept();

        c.press(control);
        c.press(question + "_Yes");
        // Yes carries out the control that asked: Save stores the typed name, Restore throws it
        // away for the default.
        EXPECT_EQ(stored(c, 1), std::string(control) == "Gravar" ? "Sociedade Desportiva" : state::default_team_names[1]);
        c.expect_league_reset();

        // Leaves without a question, because both controls have just brought the store in line
        // with the fields.
        c.press("Voltar");
        c.press("Botão_Jogar");
        EXPECT_EQ(c.screen(), "menu");
        EXPECT_TRUE(c.shown("Informação"));
    }
}

TEST(EditTeamsScreen, EscEndsTypingFirstThenAsksBeforeLeavingWithoutStoringTheEdits) {
    CareerScreens c;
    c.open("Edit_Teams");
    // Tapped and typed directly, without the Return that the rename helper adds, so the field is
    // still taking keys when the first Escape comes.
    c.h.tap(field_name(4));
    c.h.type("Sociedade Desportiva");
    c.h.key("Escape");
    EXPECT_EQ(c.screen(), "Edit_Teams");
    EXPECT_EQ(field(c, 4), "Sociedade Desportiva");
    c.h.key("Escape");
    ASSERT_TRUE(c.shown("Pergunta_SairSemGravar"));
    c.h.tap("Pergunta_SairSemGravar_Yes");
    c.h.frames(1);
    EXPECT_EQ(c.screen(), "menu");
    EXPECT_EQ(stored(c, 4), "");
}

// Esc (or Back) with typed names that are not saved asks before dropping them; with nothing
// typed, or once saved, it leaves at once.
TEST(EditTeamsScreen, LeavingWithUnsavedNamesAsksFirst) {
    CareerScreens c;
    c.open("Edit_Teams");
    c.h.key("Escape");
    c.h.frames(1);
    EXPECT_EQ(c.screen(), "menu") << "nothing typed: back at once";

    c.open("Edit_Teams");
    rename(c, 2, "Atlético Serrano");
    // Typing has already ended, so this single Escape goes straight to the question.
    c.h.key("Escape");
    c.h.frames(1);
    ASSERT_TRUE(c.shown("Pergunta_SairSemGravar"));
    EXPECT_EQ(c.screen(), "Edit_Teams");
    c.h.key("Escape");  // the question's No
    EXPECT_FALSE(c.shown("Pergunta_SairSemGravar"));
    EXPECT_EQ(field(c, 2), "Atlético Serrano") << "the typed name stays";
    c.h.tap("Voltar");
    ASSERT_TRUE(c.shown("Pergunta_SairSemGravar")) << "the back button asks as Esc does";
    c.h.tap("Pergunta_SairSemGravar_Yes");
    c.h.frames(1);
    EXPECT_EQ(c.screen(), "menu");
    EXPECT_EQ(stored(c, 2), "") << "dropped, as the player chose";

    // The same edit again, this time saved; with no career under way, Save asks nothing and Escape
    // then leaves directly.
    c.open("Edit_Teams");
    rename(c, 2, "Atlético Serrano");
    c.press("Gravar");
    c.h.key("Escape");
    c.h.frames(1);
    EXPECT_EQ(c.screen(), "menu") << "saved: nothing to lose";
    EXPECT_EQ(stored(c, 2), "Atlético Serrano");
}
