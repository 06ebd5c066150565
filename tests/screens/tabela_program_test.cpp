#include <gtest/gtest.h>

#include <string>

#include "platform/engine/engine.hpp"
#include "platform/store/sqlite_backend.hpp"
#include "platform/store/store.hpp"
#include "screens/screens.hpp"
#include "state/keys.hpp"
#include "state/team_names.hpp"
#include "support/run_program.hpp"

using test_support::run_parador;
using test_support::TempDir;

namespace {

// How a run's script starts so that the table has been entered exactly once: the game may open
// on the table itself, depending on which screens are in the build.
std::string enter_table_once() {
    platform::store::Store store(std::make_unique<platform::store::MemoryBackend>());
    platform::engine::Engine engine(store, 1);
    screens::register_all(engine);
    const char* first = screens::first_screen(engine);
    return first && std::string(first) == "Tabela" ? "frames 1\n" : "load Tabela\n";
}

std::string every_team_played(int matches) {
    std::string lines;
    for (int r = 0; r < 14; ++r) lines += "expect-text NºJogosText_" + std::to_string(r) + " " + std::to_string(matches) + "\n";
    return lines;
}

}  // namespace

TEST(TabelaProgram, TheLeagueSurvivesBetweenRuns) {
    TempDir data;
    const std::string start = enter_table_once();
    auto run = [&](const std::string& name, const std::string& script) {
        return run_parador({"--headless", "--seed", "7", "--data-dir", data.path().string(), "--script",
                            data.write(name, start + script).string()});
    };

    const auto first = run("first.txt",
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
        // The first start began a career with the first team and switched the sound on.
        platform::store::Store saved(std::make_unique<platform::store::SqliteBackend>(
            data.path() / platform::store::SqliteBackend::file_name));
        EXPECT_EQ(saved.get_string(state::keys::equipa_selecionada_nome), state::default_team_names[0]);
        EXPECT_EQ(saved.get_float(state::keys::sound), 1.0f);
        EXPECT_EQ(saved.get_int(state::keys::music), 2);
    }

    // Starting the game again continues the career: round 2 is shown, not played, until the
    // table is entered from a match.
    const auto second = run("second.txt", "expect-text Roundtext Round 2\n"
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
