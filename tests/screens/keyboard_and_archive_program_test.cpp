#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "state/keys.hpp"
#include "support/run_program.hpp"
#include "support/saved_league.hpp"

using test_support::open_save;
using test_support::run_parador;
using test_support::TempDir;
namespace keys = state::keys;

namespace {

test_support::ProgramRun run_script(const TempDir& data, const std::string& name, const std::string& script) {
    return run_parador({"--headless", "--seed", "7", "--data-dir", data.path().string(), "--script",
                        data.write(name, script).string()});
}

// One round by keys alone, from the table: the recap (after round 1) goes with Esc; on each
// screen the first key shows the focus on its primary action and the next presses it (the
// table's play button, the locker room's Play); in the match a moment each way on the arrow and
// the A/D keys, then the pause panel (Esc) and down from Resume past the switches and How to play
// to Back to table, whose question starts on No (Return keeps the match and gives the focus back
// to Back to table); asked again, Left to Yes leaves the match.
std::string keyboard_round(int round) {
    std::string s;
    if (round > 1) s += "expect-active Resumo true\nkey Escape\nexpect-active Resumo false\n";
    s += "key Return\nkey Return\nframes 10\nexpect-active Play true\n";
    s += "key Return\nkey Return\nframes 12\nexpect-active Pausa true\n";
    s += "key-down Left\nwait 0.4\nkey-up Left\nkey-down D\nwait 0.4\nkey-up D\n";
    s += "key Escape\nframes 2\nexpect-active pauseMenu true\nkey Down\nkey Down\nkey Down\nkey Return\nframes 2\n";
    s += "expect-active Pergunta_Sair true\nkey Return\nframes 2\nexpect-active Pergunta_Sair false\nexpect-active pauseMenu true\n";
    s += "key Return\nframes 2\nexpect-active Pergunta_Sair true\nkey Left\nkey Return\nframes 10\n";
    s += std::string("expect-active Botão1 ") + (round < 13 ? "true" : "false") + "\n";
    return s;
}

}  // namespace

// A whole season without a pointer: the menu's New game (first, with no career) and the
// new-game screen's Start by focus and Return, thirteen rounds, the season end and the new season.
TEST(KeyboardProgram, ASeasonFromTheMenuByKeysAlone) {
    TempDir data;
    test_support::skip_connection_check(data.path());
    // The consent question comes first on a fresh install: the first Return shows the focus on
    // Accept, the second answers; the focus then shows on the menu's New game (no career yet).
    std::string script = "frames 3\nkey Return\nkey Return\nframes 2\n";
    script += "key Return\nframes 10\nexpect-active Começar true\n";
    script += "key Return\nkey Return\nframes 10\nexpect-active Botão1 true\n";
    for (int round = 1; round <= 13; ++round) script += keyboard_round(round);
    // The season's end: its button is the table's primary action, then the panel's New season.
    script += "key Escape\nkey Return\nkey Return\nframes 3\nexpect-active Panel_Trofeu true\n";
    script += "key Return\nframes 5\nexpect-text Season_x Season 2\nexpect-text Roundtext Round 1\n";
    const auto run = run_script(data, "season.txt", script);
    ASSERT_EQ(run.exit_code, 0) << run.err;

    const auto save = open_save(data.path());
    EXPECT_EQ(save->get_int(keys::season), 2);
    EXPECT_EQ(save->get_int(keys::arquivo_total), 1) << "the season played by keys is archived";
    EXPECT_EQ(save->get_int(keys::composed(keys::ronda, 1)), 1) << "the new season shows round 1";
}

// Two seasons of autoplay, then the game started again: the statistics screen lists both,
// newest first, with the player's titles.
TEST(ArchiveProgram, TwoSeasonsOfAutoplayAreListedNewestFirstAfterARestart) {
    TempDir data;
    test_support::skip_connection_check(data.path());
    const auto play = run_parador({"--headless", "--seed", "1", "--data-dir", data.path().string(), "--autoplay", "26"});
    ASSERT_EQ(play.exit_code, 0) << play.err;

    std::string first_champion, second_champion, team;
    int titles = 0;
    {
        const auto save = open_save(data.path());
        ASSERT_EQ(save->get_int(keys::arquivo_total), 2);
        EXPECT_EQ(save->get_int(keys::composed(keys::arquivo_epoca, 1)), 1);
        EXPECT_EQ(save->get_int(keys::composed(keys::arquivo_epoca, 2)), 2);
        first_champion = save->get_string(keys::composed(keys::arquivo_campeao, 1));
        second_champion = save->get_string(keys::composed(keys::arquivo_campeao, 2));
        team = save->get_string(keys::equipa_selecionada_nome);
        titles = (first_champion == team) + (second_champion == team);
        EXPECT_FALSE(first_champion.empty());
    }
    const std::string heading = "2 seasons \u00b7 " + std::to_string(titles) + (titles == 1 ? " title" : " titles");
    const auto look = run_script(data, "stats.txt",
                                 "load stats\nframes 2\n"
                                 "expect-text Arquivo_Títulos " + heading + "\n"
                                 "expect-text Arquivo_Época_0 Season 2: " + second_champion + "\n"
                                 "expect-text Arquivo_Época_1 Season 1: " + first_champion + "\n");
    EXPECT_EQ(look.exit_code, 0) << look.err;
}
