#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>

#include "support/run_program.hpp"

using test_support::run_parador;
using test_support::TempDir;

namespace {

/// A save that already holds this many lifetime saves, as a career's matches leave it.
void seed_saves(const std::filesystem::path& data, int saves) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data / "saved_state.db").c_str(), &db), SQLITE_OK);
    const std::string sql = "CREATE TABLE saved_state(key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT;"
                            "INSERT INTO saved_state VALUES('superScore', " + std::to_string(saves) + ");";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

/// A career whose last match ended `saves` to `conceded` and waits for the table to book it.
void pending_match(const std::filesystem::path& data, int saves, int conceded) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data / "saved_state.db").c_str(), &db), SQLITE_OK);
    const std::string sql = "INSERT OR REPLACE INTO saved_state VALUES('Equipa_selecionada_index', 0);"
                            "INSERT OR REPLACE INTO saved_state VALUES('Equipa_selecionada_nome', 'Lobos');"
                            "INSERT OR REPLACE INTO saved_state VALUES('Jogo_por_registar', 1);"
                            "INSERT OR REPLACE INTO saved_state VALUES('Defesas_Team', " + std::to_string(saves) + ");"
                            "INSERT OR REPLACE INTO saved_state VALUES('GolosSofridos_Team', " + std::to_string(conceded) + ");";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

/// The value the services' file keeps under `key`, empty when none.
std::string service_value(const std::filesystem::path& data, const std::string& key) {
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open_v2((data / "services.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM service_state WHERE key = ?", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

}  // namespace

// Five starts of the real program with the desktop services: the leaderboard of the stats
// screen, a share, one reminder throughout, and the rating asked once, from the third start on,
// after the recap of a match the player won: never over the menu, not after a loss.
TEST(GamesServicesProgram, LeaderboardShareReviewAndOneReminderAcrossStarts) {
    TempDir data;
    seed_saves(data.path(), 23);
    const auto run_script = [&](const std::string& name, const std::string& text) {
        const auto run = run_parador({"--headless", "--data-dir", data.path().string(), "--script", data.write(name, text).string()});
        EXPECT_EQ(run.exit_code, 0) << name << ": " << run.err;
    };
    run_script("first.txt",
               "tap Botão_Estatísticas\n"
               "tap Botão_Classificação\n"
               "expect-text Ranking_Defesas_1_Defesas 23 saves\n"
               "tap Ranking_Defesas_Fechar\n"
               "tap Botão_Partilhar\n"
               "frames 3\n"
               "expect-text Partilha_Assunto My scores - PARADOR\n"
               "tap Partilha_Fechar\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(data.path() / "cache" / "sharedImage.png"));
    const std::string recap_seen = "frames 5\nexpect-active Avaliação false\nload Tabela\nframes 2\nexpect-active Resumo true\n";
    run_script("second.txt", "frames 5\nexpect-active Avaliação false\n");
    pending_match(data.path(), 1, 4);
    run_script("third.txt", recap_seen + "expect-text Resumo_Veredicto Loss\ntap Resumo\nframes 2\nexpect-active Avaliação false\n");
    EXPECT_EQ(service_value(data.path(), "review.due"), "1") << "asked for on the third start, still to show";
    pending_match(data.path(), 6, 2);
    run_script("fourth.txt", recap_seen +
                                 "expect-text Resumo_Veredicto Win\ntap Resumo\nframes 2\nexpect-active Avaliação true\n"
                                 "tap Avaliação_Estrela_5\ntap Avaliação_Avaliar\nframes 2\nexpect-active Avaliação false\n");
    pending_match(data.path(), 7, 1);
    run_script("fifth.txt", recap_seen + "expect-text Resumo_Veredicto Win\ntap Resumo\nframes 2\nexpect-active Avaliação false\n");
    EXPECT_EQ(service_value(data.path(), "review.stars"), "5");
    const std::string schedule = service_value(data.path(), "notify.scheduled");
    EXPECT_EQ(std::count(schedule.begin(), schedule.end(), '\n'), 1) << schedule;
}
