/*
 * Drives the game's menu through a test harness by pressing its controls by name, then checks
 * which screen or panel is shown, what the texts say and what the store holds. Each test builds
 * its own CareerScreens, so no state passes between tests, and a career exists only where
 * career_under_way is called before the menu opens. That order matters because the menu's layout
 * and the answers of its buttons depend on the career. Time moves only through the harness's
 * frames and seconds, which makes the waits below exact steps rather than real delays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/image.hpp"
#include "platform/ui/button.hpp"
#include "screens/career_screens_fixture.hpp"
#include "screens/theme.hpp"

using test_support::CareerScreens;
namespace keys = state::keys;

TEST(MenuScreen, IsTheFirstScreenAndTheCareerScreensComeInBuildOrder) {
    CareerScreens c;
    EXPECT_EQ(std::string(screens::first_screen(c.h.engine)), "menu");
    // Build indexes matter: the career screens lead, in this order, before the others.
    const std::vector<std::string> leading{"menu", "NewGame", "Tabela", "Edit_Teams"};
    // Only indexes 0 to 3 are pinned: a screen registered after them leaves this passing, while
    // one inserted among them shifts the rest and fails.
    for (std::size_t i = 0; i < leading.size(); ++i) EXPECT_EQ(c.h.engine.screen_name(static_cast<int>(i)), leading[i]);
}

// Each press starts its own two-second wait, and no later press cancels an earlier one. Counting
// from the first press, the presses fall at about 0, 1.5 and 2.0 seconds, so their waits end at
// about 2.0, 3.5 and 4.0.
TEST(MenuScreen, ContinueWithoutACareerShowsTheNoticeForTwoSecondsOfEachPress) {
    CareerScreens c;
    c.open("menu");
    EXPECT_FALSE(c.shown("Informação"));

    c.press("Botão_Jogar");
    EXPECT_EQ(c.screen(), "menu");
    ASSERT_TRUE(c.shown("Informação"));
    EXPECT_EQ(c.h.text("Informação_Texto"), "No career yet: start a New game first.");
    c.h.seconds(1.5);
    EXPECT_TRUE(c.shown("Informação"));

    // A second press while it shows (the notice lets the press through) starts a second wait;
    // the first still hides it at its two seconds.
    c.press("Botão_Jogar");
    EXPECT_TRUE(c.shown("Informação"));
    c.h.seconds(0.5);
    EXPECT_FALSE(c.shown("Informação"));
    c.press("Botão_Jogar");
    EXPECT_TRUE(c.shown("Informação")) << "shown again by a third press";
    // This reaches about 3.9 seconds: the third wait is still running, but the second ended at 3.5
    // and has already hidden the notice.
    c.h.seconds(1.9);
    EXPECT_FALSE(c.shown("Informação")) << "the second press's wait ended meanwhile";
    // Passes 4.0 seconds, where the third wait ends on a notice that is already hidden; it must
    // stay hidden.
    c.h.seconds(0.2);
    EXPECT_FALSE(c.shown("Informação"));
    // The refused presses must leave no continue request behind in the store.
    EXPECT_EQ(c.store.get_int(keys::continuar_jogo), 0);
}

TEST(MenuScreen, ContinueWithACareerShowsTheStoredLeagueWithoutPlayingOrPaying) {
    CareerScreens c;
    c.career_under_way();
    c.open("menu");
    c.press("Botão_Jogar");
    ASSERT_EQ(c.screen(), "Tabela");
    EXPECT_EQ(c.store.get_int(keys::continuar_jogo), 0) << "the table took the continue entry";
    EXPECT_EQ(c.store.get_int(keys::coins), 50);
    EXPECT_EQ(c.store.get_int(keys::composed(keys::ronda, 3)), 0) << "no round booked";
    EXPECT_EQ(c.store.get_int(keys::composed(keys::pontos, 3)), 9);
}

TEST(MenuScreen, NewGameAsksFirstOnlyWhileACareerIsUnderWay) {
    {
        // The inner block destroys this harness before the one with a career is built.
        CareerScreens c;
        c.open("menu");
        c.press("Botão_NovoJogo");
        EXPECT_EQ(c.screen(), "NewGame");
    }
    CareerScreens c;
    c.career_under_way();
    c.open("menu");
    c.press("Botão_NovoJogo");
    EXPECT_EQ(c.screen(), "menu");
    ASSERT_TRUE(c.shown("Pergunta_NovaCarreira"));
    EXPECT_EQ(c.h.text("Pergunta_NovaCarreira_Texto"), "Start a new career? The current league will be lost.");

    c.press("Pergunta_NovaCarreira_No");
    EXPECT_FALSE(c.shown("Pergunta_NovaCarreira"));
    c.press("Botão_NovoJogo");
    c.h.key("Escape");  // Esc answers No
    EXPECT_FALSE(c.shown("Pergunta_NovaCarreira"));
    EXPECT_EQ(c.screen(), "menu");
    // Checked after both ways of refusing, the No button and Escape, so neither may touch the
    // league; only Yes below resets it.
    c.expect_league_kept();

    c.press("Botão_NovoJogo");
    c.press("Pergunta_NovaCarreira_Yes");
    EXPECT_EQ(c.screen(), "NewGame");
    c.expect_league_reset();
}

TEST(MenuScreen, EscAndQuitAskBeforeTheGameCloses) {
    CareerScreens c;
    c.open("menu");
    c.h.key("Escape");
    ASSERT_TRUE(c.shown("Pergunta_Sair"));
    EXPECT_EQ(c.h.text("Pergunta_Sair_Texto"), "Quit the game?");
    // The same key that raised the question dismisses it, so pressing Escape twice leaves the game
    // running.
    c.h.key("Escape");
    EXPECT_FALSE(c.shown("Pergunta_Sair"));
    EXPECT_FALSE(c.h.engine.quit_requested());

    c.press("Botão_Sair");
    ASSERT_TRUE(c.shown("Pergunta_Sair"));
    c.press("Pergunta_Sair_No");
    EXPECT_FALSE(c.h.engine.quit_requested());
    c.press("Botão_Sair");
    c.press("Pergunta_Sair_Yes");
    EXPECT_TRUE(c.h.engine.quit_requested());
}

TEST(MenuScreen, ThePlayButtonsHideAndShowTogether) {
    CareerScreens c;
    c.open("menu");
    auto* group = c.h.find("Botões_Jogar");
    ASSERT_NE(group, nullptr);
    // Only the parent is switched off; the two buttons must vanish with it, while the teams
    // button, outside the group, stays.
    group->set_active(false);
    EXPECT_FALSE(c.shown("Botão_Jogar"));
    EXPECT_FALSE(c.shown("Botão_NovoJogo"));
    EXPECT_TRUE(c.shown("Botão_Equipas"));
    group->set_active(true);
    EXPECT_TRUE(c.shown("Botão_Jogar"));
    EXPECT_TRUE(c.shown("Botão_NovoJogo"));
}

TEST(MenuScreen, TeamsOpensTheEditor) {
    CareerScreens c;
    c.open("menu");
    c.press("Botão_Equipas");
    EXPECT_EQ(c.screen(), "Edit_Teams");
}

// With nothing to continue, New game is the primary button: on top, in the colour of going on;
// with a career Continue is.
TEST(MenuScreen, NewGameIsThePrimaryButtonOnlyWithoutACareer) {
    for (const bool career : {false, true}) {
        SCOPED_TRACE(career);
        CareerScreens c;
        if (career) c.career_under_way();
        c.open("menu");
        const auto resume = platform::ui::canvas_rect(*c.h.find("Botão_Jogar"));
        const auto fresh = platform::ui::canvas_rect(*c.h.find("Botão_NovoJogo"));
        // A smaller y is higher on the canvas, so New game must be above Continue exactly when
        // there is no career.
        EXPECT_EQ(fresh.y < resume.y, !career);
        const auto colour = c.h.find(career ? "Botão_Jogar" : "Botão_NovoJogo")->get<platform::ui::Image>()->color;
        // The comparison uses the green component alone, here and for the other button.
        EXPECT_EQ(colour.g, screens::theme::go.g);
        const auto other = c.h.find(career ? "Botão_NovoJogo" : "Botão_Jogar")->get<platform::ui::Image>()->color;
        EXPECT_EQ(other.g, screens::theme::control.g);
    }
}

// Offline, the menu says so plainly; Try again reads "Checking the connection…" and takes no
// second press while its test runs, then shows its result.
TEST(MenuScreen, OfflineSaysNoInternetAndTryAgainShowsTheCheckWhileItRuns) {
    CareerScreens c;
    auto network = std::make_unique<platform::http::ScriptedClient>();
    // The reference is taken before ownership moves to the HTTP service; moving the unique_ptr
    // leaves the client at the same address, so the test can go on steering it.
    auto& client = *network;
    // The client has to be in place before the menu opens, so that the menu's first connection
    // check already goes unanswered.
    platform::http::Http::of(c.h.engine).use_client(std::move(network));  // nothing answers
    c.open("menu");
    c.h.frames(1);
    ASSERT_TRUE(c.shown("Texto_SemLigação"));
    EXPECT_EQ(c.h.text("Texto_SemLigação"), "No internet connection.\nConnect to start a match.");
    auto& try_again = *c.h.find("Botão_TentarNovamente")->get<platform::ui::Button>();
    EXPECT_EQ(c.h.text("Botão_TentarNovamente_Texto"), "Try again");

    // Holding the replies keeps the check pending, which lets the busy label and the disabled
    // button be observed.
    client.hold(true);
    c.h.tap("Botão_TentarNovamente");
    EXPECT_EQ(c.h.text("Botão_TentarNovamente_Texto"), "Checking the connection\u2026");
    EXPECT_FALSE(try_again.interactable) << "one test at a time";
    c.h.tap("Botão_TentarNovamente");
    // One request comes from opening the menu and one from the first tap; the tap on the disabled
    // button adds none.
    EXPECT_EQ(client.requested.size(), 2u);
    client.hold(false);
    c.h.frames(2);
    EXPECT_EQ(c.h.text("Botão_TentarNovamente_Texto"), "Try again") << "still offline: the button is back";
    EXPECT_TRUE(try_again.interactable);
    EXPECT_TRUE(c.shown("Texto_SemLigação"));

    // From here the test address has a reply, so the next try succeeds and the play buttons take
    // the place of the retry button.
    client.answer(std::string(build_settings::connection_test_address), "<html></html>");
    c.h.tap("Botão_TentarNovamente");
    c.h.frames(2);
    EXPECT_TRUE(c.shown("Botão_NovoJogo"));
    EXPECT_FALSE(c.shown("Botão_TentarNovamente"));
}
