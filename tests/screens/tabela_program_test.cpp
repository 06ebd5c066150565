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
                                            "expect-active Botão2 false\n"
                                            "load Tabela\n"
                                            "frames 1\n" +
                                            every_team_played(1) + "quit\n");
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
    // table is entered from a match.
    const auto second = run("second.txt", std::string(continue_career) +
                                              "expect-text Roundtext Round 2\n"
                                              "expect-text Rondas_1 Operário Pinhalvo\n"
                                              "expect-text Resultados_0 -\n" +
                                              every_team_played(1) +
                                              "load Tabela\n"
                                              "frames 1\n" +
                                              every_team_played(2) + "quit\n");
    ASSERT_EQ(second.exit_code, 0) << second.err;
    EXPECT_EQ(second.err.find("Ronda_1 = 2"), std::string::npos);
    EXPECT_NE(second.err.find("Ronda_2 = 2"), std::string::npos);
}
