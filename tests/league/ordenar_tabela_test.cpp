/*
 * Enters the real table screen through TabelaDriver and compares the texts it shows with the keys
 * it leaves in the store. A round's mark goes from 0 to 1 when the round is first shown and to 2
 * when it is booked. The stored score counts only while jogo_por_registar is set, and
 * continuar_jogo turns an entry into a continue, which earns no coins. Tests therefore choose the
 * team and score first, enter once to show round 1, and only then enter after a match.
 */
#include <gtest/gtest.h>

#include "league/schedule.hpp"
#include "league/tabela_fixture.hpp"

namespace keys = state::keys;
using platform::log::Level;
using test_support::TabelaDriver;

TEST(Tabela, FirstEntryOnAFreshStoreShowsRoundOneAndBooksNothing) {
    TabelaDriver t;
    t.enter();

    EXPECT_EQ(t.get(keys::season), 1);
    EXPECT_EQ(t.h.text("Season_x"), "Season 1");
    // With every team on zero points the ties fall back to index order, so row r holds team r.
    for (int r = 0; r < 14; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(t.row_text("EquipasText_", r), t.name_of(r));
        for (const char* column : {"NºJogosText_", "VitóriasText_", "EmpatesText_", "DerrotasText_", "Pontostext_"}) {
            EXPECT_EQ(t.row_text(column, r), "0") << column;
        }
        EXPECT_EQ(t.row_text("Rondas_", r), t.name_of(league::team_in_row(1, r)));
        EXPECT_EQ(t.row_text("Resultados_", r), "-");
    }
    // The champion key follows the top row from the first entry on, not just at the end of a
    // season.
    EXPECT_EQ(t.store.get_string(keys::campeao), t.name_of(0));
    EXPECT_EQ(t.h.text("Roundtext"), "Round 1");
    EXPECT_EQ(t.get(keys::ronda, 1), 1);
    // jornada_2 is one more than the round on screen: 2 while round 1 is shown.
    EXPECT_EQ(t.get(keys::jornada_2), 2);
    EXPECT_EQ(t.get(keys::coins), 2);
    EXPECT_EQ(t.get(keys::contar), 1);
    EXPECT_EQ(t.h.backend->writes, 0u) << "the first sight of round 1 is not saved";
    EXPECT_TRUE(t.active("Botão1"));
    EXPECT_FALSE(t.active("Botão2"));
}

TEST(Tabela, TheEntryAfterTheFirstMatchBooksRoundOneWithThePlayersScore) {
    struct Case {
        int player;
        int saves;
        int conceded;
    };
    // Team 0 is first in its fixture and team 13 second; teams 6 and 7 share the last fixture.
    for (const Case c : {Case{0, 12, 4}, Case{13, 12, 4}, Case{7, 12, 4}, Case{6, 4, 12}, Case{6, 3, 3}, Case{0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "player " << c.player << ", " << c.saves << "-" << c.conceded);
        TabelaDriver t;
        // The player's saves count as its team's goals and the goals it conceded as the
        // opponent's.
        t.choose_team(c.player, c.saves, c.conceded);
        t.enter();
        t.enter_after_match();

        EXPECT_EQ(t.get(keys::ronda, 1), 2);
        EXPECT_EQ(t.get(keys::ronda, 2), 0) << "round 1 is booked, not round 2";
        EXPECT_EQ(t.get(keys::jornada_2), 2);
        EXPECT_EQ(t.h.text("Roundtext"), "Round 1");
        EXPECT_TRUE(t.h.log.contains(Level::debug, "Ronda_1 = 2"));
        // The count covers both entries. The first one wrote nothing, so the single write belongs
        // to the booking.
        EXPECT_EQ(t.h.backend->writes, 1u) << "booked, then saved";
        // Two normal entries at 2 coins each.
        EXPECT_EQ(t.get(keys::coins), 4);

        for (int k = 0; k < 7; ++k) {
            SCOPED_TRACE(testing::Message() << "fixture " << k);
            const league::Fixture f = league::fixture(1, k);
            const int a = f.first;
            const int b = f.second;
            int ga = 0;
            int gb = 0;
            // The hand-off is seen from the player's side and has to be turned to the fixture's
            // order. Player 13 with 12-4 is second in {0, 13}, so ga is 4 and gb is 12.
            if (a == c.player || b == c.player) {
                ga = a == c.player ? c.saves : c.conceded;
                gb = a == c.player ? c.conceded : c.saves;
            } else {
                // The other fixtures get scores the test cannot foresee. They are read from the
                // screen, held to the range 5 to 25, and then used to check the store and both
                // teams' records.
                ga = std::stoi(t.row_text("Resultados_", 2 * k));
                gb = std::stoi(t.row_text("Resultados_", 2 * k + 1));
                EXPECT_TRUE(ga >= 5 && ga <= 25 && gb >= 5 && gb <= 25) << ga << "-" << gb;
            }
            EXPECT_EQ(t.row_text("Rondas_", 2 * k), t.name_of(a));
            EXPECT_EQ(t.row_text("Rondas_", 2 * k + 1), t.name_of(b));
            EXPECT_EQ(t.row_text("Resultados_", 2 * k), std::to_string(ga));
            EXPECT_EQ(t.row_text("Resultados_", 2 * k + 1), std::to_string(gb));
            // A score is kept twice: as text under its round and team, and as a number under the
            // team alone.
            EXPECT_EQ(t.store.get_string(keys::round_result(1, a)), std::to_string(ga));
            EXPECT_EQ(t.store.get_string(keys::round_result(1, b)), std::to_string(gb));
            EXPECT_EQ(t.get(keys::resultado, a), ga);
            EXPECT_EQ(t.get(keys::resultado, b), gb);

            // The result is taken from the first team's side and negated for the second. A 12-4
            // gives 1, so the first team gets 3 points and a win, and the second gets -1, no
            // points and a loss.
            const int result = ga > gb ? 1 : ga < gb ? -1 : 0;
            for (const auto& [team, sign] : {std::pair{a, result}, std::pair{b, -result}}) {
                EXPECT_EQ(t.get(keys::nr_jogos, team), 1);
                EXPECT_EQ(t.get(keys::pontos, team), sign > 0 ? 3 : sign == 0 ? 1 : 0);
                EXPECT_EQ(t.get(keys::vitoria, team), sign > 0 ? 1 : 0);
                EXPECT_EQ(t.get(keys::empate, team), sign == 0 ? 1 : 0);
                EXPECT_EQ(t.get(keys::derrota, team), sign < 0 ? 1 : 0);
            }
        }
    }
}

TEST(Tabela, EachMatchBooksThePendingRoundAndEveryNormalEntryCredits2Coins) {
    TabelaDriver t;
    // The score is set once and stays in the store, so each of the three matches hands over the
    // same 5-5.
    t.choose_team(0, 5, 5);
    t.enter();
    for (int match = 1; match <= 3; ++match) t.enter_after_match();
    // Matches 1, 2 and 3 book rounds 1, 2 and 3, each with its 5-5.
    EXPECT_EQ(t.get(keys::ronda, 3), 2);
    EXPECT_EQ(t.get(keys::ronda, 4), 0);
    EXPECT_EQ(t.get(keys::jornada_2), 4);
    EXPECT_EQ(t.h.text("Roundtext"), "Round 3");
    EXPECT_TRUE(t.h.log.contains(Level::debug, "Ronda_3 = 2"));
    // Team 0 is first in each of its fixtures, so its name and goals open the result.
    EXPECT_TRUE(t.h.log.contains_fragment(Level::info, "Round 3 booked: " + t.name_of(0) + " 5 - 5 "));
    EXPECT_EQ(t.get(keys::jogo_por_registar), 0) << "the hand-off is consumed by its booking";
    EXPECT_EQ(t.get(keys::empate, 0), 3);
    // Three draws at one point each.
    EXPECT_EQ(t.get(keys::pontos, 0), 3);
    // Four normal entries, the first sight of round 1 and three after matches, make 4 × 2 = 8.
    EXPECT_EQ(t.get(keys::coins), 8);
    EXPECT_EQ(t.store.get_string(keys::round_result(2, 0)), "5");
}

// A normal entry with no match since the last booking (a second "load Tabela") books nothing:
// the last match's score is never booked twice, and the table shows the round to come.
TEST(Tabela, AnEntryWithNoMatchSinceTheLastBookingBooksNothing) {
    TabelaDriver t;
    t.choose_team(0, 9, 2);
    t.enter();
    t.enter_after_match();  // round 1 booked
    // The total after round 1 is the baseline. The 9-2 is still stored, so a second booking would
    // raise it.
    const int points = t.get(keys::pontos, 0);
    // The first pass moves the view on to round 2. The second shows that repeating the entry does
    // not move it any further.
    for (int entry = 1; entry <= 2; ++entry) {
        SCOPED_TRACE(testing::Message() << "entry " << entry);
        t.enter();
        EXPECT_EQ(t.get(keys::ronda, 2), 0);
        EXPECT_EQ(t.get(keys::nr_jogos, 0), 1);
        EXPECT_EQ(t.get(keys::pontos, 0), points);
        EXPECT_EQ(t.h.text("Roundtext"), "Round 2");
        EXPECT_EQ(t.row_text("Resultados_", 0), "-");
        EXPECT_EQ(t.get(keys::jornada_2), 3);
        EXPECT_FALSE(t.h.log.contains_fragment(Level::info, "Round 2 booked"));
    }
    // Setting the hand-off flag again is all it takes for the same stored score to count for round
    // 2.
    t.enter_after_match();
    EXPECT_EQ(t.get(keys::ronda, 2), 2) << "the next match books round 2";
}

// A save that cannot be written keeps the round for the session and says so, never "booked".
TEST(Tabela, TheBookingIsLoggedOnlyOnceTheSaveHasIt) {
    TabelaDriver t;
    t.choose_team(0, 3, 1);
    t.enter();
    // The failure is switched on after the first entry, so it hits the save that follows the
    // booking.
    t.h.backend->fail_writes = true;
    t.enter_after_match();
    // The store in memory keeps the booking even though the backend refused it, so play can go on
    // from round 2.
    EXPECT_EQ(t.get(keys::ronda, 1), 2);
    EXPECT_FALSE(t.h.log.contains_fragment(Level::info, "Round 1 booked"));
    EXPECT_TRUE(t.h.log.contains_fragment(Level::warning, "Round 1 is booked for this session only: "));
    t.h.backend->fail_writes = false;
    t.enter_after_match();
    EXPECT_TRUE(t.h.log.contains_fragment(Level::info, "Round 2 booked"));
}

TEST(Tabela, TheSortRanksByPointsAloneAndKeepsTiesInTeamIndexOrder) {
    TabelaDriver t;
    // Team 13 leads from the bottom; teams 3 and 12 tie on 3 points whatever their other figures.
    struct Record {
        int team, points, wins, draws, losses, played;
    };
    // Team 3 has three draws and team 12 one win, both worth 3 points. If wins broke ties, team 12
    // would come first, but index order puts team 3 above it.
    const Record records[] = {{0, 1, 0, 1, 2, 3}, {3, 3, 0, 3, 0, 3}, {12, 3, 1, 0, 2, 3}, {13, 7, 2, 1, 0, 3}};
    for (const Record& r : records) {
        // The records go straight into the store before the entry, which loads them from there.
        t.store.set_int(keys::composed(keys::pontos, r.team), r.points);
        t.store.set_int(keys::composed(keys::vitoria, r.team), r.wins);
        t.store.set_int(keys::composed(keys::empate, r.team), r.draws);
        t.store.set_int(keys::composed(keys::derrota, r.team), r.losses);
        t.store.set_int(keys::composed(keys::nr_jogos, r.team), r.played);
    }
    t.continue_entry();  // sorts and shows without booking anything

    // Points run 7, 3, 3, 1, and the ten teams without a record follow on zero in index order.
    const int order[] = {13, 3, 12, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11};
    for (int row = 0; row < 14; ++row) {
        SCOPED_TRACE(row);
        const int team = order[row];
        EXPECT_EQ(t.row_text("EquipasText_", row), t.name_of(team));
        EXPECT_EQ(t.row_text("Pontostext_", row), std::to_string(t.get(keys::pontos, team)));
        EXPECT_EQ(t.row_text("VitóriasText_", row), std::to_string(t.get(keys::vitoria, team)));
        EXPECT_EQ(t.row_text("EmpatesText_", row), std::to_string(t.get(keys::empate, team)));
        EXPECT_EQ(t.row_text("DerrotasText_", row), std::to_string(t.get(keys::derrota, team)));
        EXPECT_EQ(t.row_text("NºJogosText_", row), std::to_string(t.get(keys::nr_jogos, team)));
    }
    EXPECT_EQ(t.store.get_string(keys::campeao), t.name_of(13));
    // Sorting changes only the order of the rows. Writing sorted records back would give teams
    // each other's points on the next entry.
    EXPECT_EQ(t.get(keys::pontos, 13), 7) << "the store stays in team-index order";
}

TEST(Tabela, CustomNamesAreUsedOnlyWhenTheFirstIsSet) {
    for (const bool first_set : {false, true}) {
        SCOPED_TRACE(first_set ? "custom names" : "first custom name empty");
        TabelaDriver t;
        t.store.set_string(keys::composed(keys::equipa, 0), first_set ? "Alfa" : "");
        // Team 5 is left empty on purpose. Once team 0 has a custom name the whole set is used as
        // it stands, so team 5 shows an empty text, not its default name.
        for (int i = 1; i < 14; ++i) t.store.set_string(keys::composed(keys::equipa, i), i == 5 ? "" : "Clube " + std::to_string(i));
        t.enter();
        for (int i = 0; i < 14; ++i) {
            std::string expected = t.name_of(i);
            if (first_set) expected = i == 0 ? "Alfa" : i == 5 ? "" : "Clube " + std::to_string(i);
            EXPECT_EQ(t.row_text("EquipasText_", i), expected) << i;
            EXPECT_EQ(t.table().name_of(i), expected) << i;
        }
        // Row 1 is the second side of round 1's first fixture, {0, 13}, so the fixture list must
        // use the same names as the table.
        EXPECT_EQ(t.row_text("Rondas_", 1), first_set ? "Clube 13" : t.name_of(13));
    }
}

TEST(Tabela, AContinueEntryPlaysNothingCreditsNothingAndClearsTheFlag) {
    TabelaDriver t;
    t.choose_team(2, 9, 1);
    t.enter();
    t.continue_entry();
    EXPECT_EQ(t.get(keys::ronda, 1), 1) << "round 1 still pending";
    EXPECT_EQ(t.get(keys::nr_jogos, 2), 0);
    // These 2 coins come from the first, normal entry. The continue adds none.
    EXPECT_EQ(t.get(keys::coins), 2);
    // If the flag stayed set, the next entry would count as a continue too and earn no coins.
    EXPECT_EQ(t.get(keys::continuar_jogo), 0);
    t.enter_after_match();
    EXPECT_EQ(t.get(keys::ronda, 1), 2) << "the next entry is a normal one";
    EXPECT_EQ(t.get(keys::coins), 4);
}

// A match whose end the table never saw (the game closed at the end panel) is booked by the
// continue that follows, without the entry credit.
TEST(Tabela, AContinueBooksAMatchThatNeverReachedTheTable) {
    TabelaDriver t;
    t.choose_team(2, 9, 1);
    t.enter();
    // This sets the hand-off without entering the table, as when the game closes before the table
    // is loaded.
    t.last_match(9, 1);
    t.continue_entry();
    EXPECT_EQ(t.get(keys::ronda, 1), 2);
    EXPECT_EQ(t.get(keys::pontos, 2), 3);
    EXPECT_EQ(t.get(keys::coins), 2);
    EXPECT_EQ(t.h.text("Roundtext"), "Round 2") << "the view goes on to the match to come";
}

TEST(Tabela, TheContinueCounterRisesToTwoAndStays) {
    for (const auto& [before, after] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 2}, std::pair{5, 5}}) {
        SCOPED_TRACE(before);
        TabelaDriver t;
        t.store.set_int(keys::contar, before);
        t.continue_entry();
        // A stored 5 stays 5: the counter stops rising at 2 but does not pull a higher value down.
        EXPECT_EQ(t.get(keys::contar), after);
        EXPECT_EQ(t.table().contar, after);
    }
}
