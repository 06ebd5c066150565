#include <gtest/gtest.h>

#include <string>

#include "platform/store/sqlite_backend.hpp"
#include "platform/store/store.hpp"
#include "state/keys.hpp"
#include "state/team_names.hpp"
#include "support/run_program.hpp"

using test_support::run_parador;
using test_support::TempDir;

namespace {

// The game opens on the menu: a first run goes through New game and Start, with the team the
// list opens on; a later one through Continue.
// The menu lets the player in from its first frame on (its connection check is skipped).
constexpr const char* new_career = "frames 1\ntap Botão_NovoJogo\nframes 1\ntap Começar\nframes 1\n";
constexpr const char* continue_career = "frames 1\ntap Botão_Jogar\nframes 1\n";
// A match, left at once from its pause panel (a loss), back to the table that books it.
constexpr const char* leave_a_match =
    "load field\nframes 2\ntap Pausa\nframes 1\ntap Voltar_Tabela\ntap Pergunta_Sair_Yes\nframes 1\n";

std::string every_team_played(int matches) {
    std::string lines;
    for (int r = 0; r < 14; ++r) lines += "expect-text NºJogosText_" + std::to_string(r) + " " + std::to_string(matches) + "\n";
    return lines;
}

}  // namespace

TEST(TabelaProgram, TheLeagueSurvivesBetweenRuns) {
    TempDir data;
    test_support::skip_connection_check(data.path());
    auto run = [&](const std::string& name, const std::string& script) {
        return run_parador({"--headless", "-v", "--seed", "7", "--data-dir", data.path().string(), "--script",
                            data.write(name, script).string()});
    };

    const auto first = run("first.txt", std::string(new_career) +
                                            "expect-text Season_x Season 1\n"
                                            "expect-text Roundtext Round 1\n"
                                            "expect-text Rondas_1 Costazul SC\n"
                                            "expect-text Resultados_0 -\n"
                                            "expect-active Botão2 false\n" +
                                            std::string(leave_a_match) + every_team_played(1) + "quit\n");
    ASSERT_EQ(first.exit_code, 0) << first.err;
    EXPECT_NE(first.err.find("Ronda_1 = 2"), std::string::npos);
    {
        // New game began a career with the first team and switched the sound on.
        platform::store::Store saved(std::make_unique<platform::store::SqliteBackend>(
            data.path() / platform::store::SqliteBackend::file_name));
        EXPECT_EQ(saved.get_string(state::keys::equipa_selecionada_nome), state::default_team_names[0]);
        EXPECT_EQ(saved.get_float(state::keys::sound), 1.0f);
        EXPECT_EQ(saved.get_int(state::keys::music), 2);
    }

    // Starting the game again continues the career: round 2 is shown, not played, until the
    // table is entered from a match; an entry with no match since books nothing.
    const auto second = run("second.txt", std::string(continue_career) +
                                              "expect-text Roundtext Round 2\n"
                                              "expect-text Rondas_1 Operário Pinhalvo\n"
                                              "expect-text Resultados_0 -\n" +
                                              every_team_played(1) + "load Tabela\nframes 1\n" + every_team_played(1) +
                                              leave_a_match + every_team_played(2) + "load Tabela\nframes 1\n" +
                                              every_team_played(2) + "quit\n");
    ASSERT_EQ(second.exit_code, 0) << second.err;
    EXPECT_EQ(second.err.find("Ronda_1 = 2"), std::string::npos);
    EXPECT_NE(second.err.find("Ronda_2 = 2"), std::string::npos);
}

// New game, straight back to the menu, then Continue: round 1 is on show, the play button names
// it, and the match played from there is booked as round 1.
TEST(TabelaProgram, AMatchAfterNewGameMenuAndContinueIsBookedAsRoundOne) {
    TempDir data;
    test_support::skip_connection_check(data.path());
    const std::string script = "frames 1\ntap Botão_NovoJogo\nframes 1\nkey Escape\nframes 1\n" + std::string(continue_career) +
                               "expect-text Roundtext Round 1\n"
                               "expect-text Rondas_1 Costazul SC\n"
                               "expect-text Botão1_Texto Round 1: vs Costazul SC\n"
                               "tap Botão1\nframes 1\ntap Voltar\nframes 1\n"
                               "expect-text Roundtext Round 1\n"
                               "expect-text Botão1_Texto Round 1: vs Costazul SC\n" +
                               leave_a_match + every_team_played(1) +
                               "expect-text Roundtext Round 1\n"
                               "expect-text Botão1_Texto Round 2: vs Operário Pinhalvo\nquit\n";
    const auto run = run_parador({"--headless", "--seed", "3", "--data-dir", data.path().string(), "--script",
                                  data.write("continue.txt", script).string()});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    platform::store::Store saved(
        std::make_unique<platform::store::SqliteBackend>(data.path() / platform::store::SqliteBackend::file_name));
    EXPECT_EQ(saved.get_int(state::keys::composed(state::keys::ronda, 1)), 2);
    EXPECT_EQ(saved.get_int(state::keys::composed(state::keys::ronda, 2)), 0);
}

// A finished season ends once: closing the trophy panel, leaving for the menu and coming back,
// or quitting with the panel open and starting again, neither pays nor raises the season again.
TEST(TabelaProgram, ASeasonEndsOnceWhateverTheVisitsAndRestarts) {
    TempDir data;
    test_support::skip_connection_check(data.path());
    auto game = [&](const std::vector<std::string>& extra) {
        std::vector<std::string> args{"--headless", "--seed", "5", "--data-dir", data.path().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return run_parador(args);
    };
    std::string season = std::string(new_career);
    for (int round = 1; round <= 13; ++round) season += leave_a_match;
    season += "expect-active Botão2 true\nquit\n";
    ASSERT_EQ(game({"--script", data.write("season.txt", season).string()}).exit_code, 0);
    auto read = [&] {
        platform::store::Store saved(
            std::make_unique<platform::store::SqliteBackend>(data.path() / platform::store::SqliteBackend::file_name));
        return std::pair{saved.get_int(state::keys::coins), saved.get_int(state::keys::season)};
    };
    const auto [coins, season_number] = read();
    ASSERT_EQ(season_number, 1);

    const std::string visits = std::string(continue_career) +
                               "tap Botão2\nframes 1\nexpect-active Panel_Trofeu true\nkey Escape\nframes 1\n"
                               "expect-active Panel_Trofeu false\nexpect-active Botão2 true\n"
                               "tap Botão2\nframes 1\nkey Escape\nkey Escape\nframes 1\n" +
                               std::string(continue_career) + "tap Botão2\nframes 1\nexpect-active Panel_Trofeu true\nquit\n";
    const auto first = game({"--script", data.write("visits.txt", visits).string()});
    ASSERT_EQ(first.exit_code, 0) << first.err;
    EXPECT_EQ(read(), std::pair(coins, 2)) << "one season end (lost matches: no title bonus); Continue credits nothing";

    const auto again = game({"--script", data.write("again.txt", std::string(continue_career) +
                                                                  "tap Botão2\nframes 1\nexpect-active Panel_Trofeu true\nquit\n")
                                             .string()});
    ASSERT_EQ(again.exit_code, 0) << again.err;
    EXPECT_EQ(read(), std::pair(coins, 2)) << "a start after a quit with the panel open ends nothing again";
    EXPECT_EQ(first.err.find("Season 2 ends"), std::string::npos) << first.err;
}
