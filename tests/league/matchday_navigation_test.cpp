/*
 * Checks which round the league table screen displays after a match, after a continue, and when
 * stepping back and forward through the season. The driver enters the screen and presses its
 * controls, while the tests read the row texts and the stored values. The stored cursor jornada_2
 * is one ahead of the display, so round 5 on screen goes with a cursor of 6. Moving the view must
 * never book a round or alter stored results, and continuing must bring it back to the round to
 * come, or to round 13 once the season is over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

#include "league/schedule.hpp"
#include "league/tabela_fixture.hpp"
#include "state/league_reset.hpp"

namespace keys = state::keys;
using test_support::TabelaDriver;

namespace {

using Rows = std::array<std::string, 14>;

// A copy of the result column as text, taken so that a later display can be compared with it after
// the screen has changed.
Rows results(TabelaDriver& t) {
    Rows rows;
    for (int r = 0; r < 14; ++r) rows[r] = t.row_text("Resultados_", r);
    return rows;
}

// The expected names come from the schedule for that round and not from the league table, so the
// check holds whatever the standings are.
void expect_round_shown(TabelaDriver& t, int round) {
    EXPECT_EQ(t.h.text("Roundtext"), "Round " + std::to_string(round));
    for (int r = 0; r < 14; ++r) EXPECT_EQ(t.row_text("Rondas_", r), t.name_of(league::team_in_row(round, r))) << "row " << r;
}

void expect_no_results(TabelaDriver& t) {
    for (int r = 0; r < 14; ++r) EXPECT_EQ(t.row_text("Resultados_", r), "-") << "row " << r;
}

}  // namespace

TEST(MatchdayNavigation, StepsBackToStoredScoresAndForwardToUnplayedRounds) {
    TabelaDriver t;
    t.choose_team(4, 7, 2);
    t.play_rounds(4);
    const Rows round_4 = results(t);
    t.enter_after_match();  // books round 5
    const Rows round_5 = results(t);
    ASSERT_EQ(t.get(keys::jornada_2), 6);

    // The cursor drops from 6 to 5 and the stored scores of round 4 return exactly as they were
    // first shown.
    t.press("Jornada_Anterior");
    expect_round_shown(t, 4);
    EXPECT_EQ(results(t), round_4);
    EXPECT_EQ(t.get(keys::jornada_2), 5);

    t.press("Jornada_Seguinte");
    expect_round_shown(t, 5);
    EXPECT_EQ(results(t), round_5);

    // Round 6 has fixtures but no scores, so the step shows names with dashes. Its played mark
    // must stay 0 and the count of games must stay at the five rounds booked.
    t.press("Jornada_Seguinte");
    expect_round_shown(t, 6);
    expect_no_results(t);
    EXPECT_EQ(t.get(keys::jornada_2), 7);
    EXPECT_EQ(t.get(keys::ronda, 6), 0) << "navigation plays nothing";
    EXPECT_EQ(t.get(keys::nr_jogos, 4), 5);
}

TEST(MatchdayNavigation, StepsOutsideTheSeasonDoNothing) {
    struct Case {
        int cursor;
        const char* control;
    };
    // Back on round 1, forward on round 13, and both with nothing on display.
    for (const Case c : {Case{2, "Jornada_Anterior"}, Case{14, "Jornada_Seguinte"}, Case{0, "Jornada_Anterior"},
                         Case{0, "Jornada_Seguinte"}}) {
        SCOPED_TRACE(testing::Message() << c.control << " at cursor " << c.cursor);
        TabelaDriver t;
        // The screen is entered before the cursor is overwritten, because entering sets the cursor
        // itself. The caption and rows are then copied, so a refused step can be told from one
        // that redraws.
        t.continue_entry();
        t.store.set_int(keys::jornada_2, c.cursor);
        const std::string caption = t.h.text("Roundtext");
        const Rows shown = results(t);
        t.press(c.control);
        EXPECT_EQ(t.get(keys::jornada_2), c.cursor);
        EXPECT_EQ(t.h.text("Roundtext"), caption);
        EXPECT_EQ(results(t), shown);
    }
}

TEST(MatchdayNavigation, AFirstContinueShowsTheNextRoundAndFurtherOnesStayThere) {
    TabelaDriver t;
    t.play_rounds(2);
    ASSERT_EQ(t.get(keys::jornada_2), 3);
    // The first continue moves the cursor from 3 to 4. The later ones must leave it there, or
    // repeated visits would walk the view through rounds not yet played.
    for (int entry = 1; entry <= 3; ++entry) {
        SCOPED_TRACE(testing::Message() << "continue entry " << entry);
        t.continue_entry();
        expect_round_shown(t, 3);
        expect_no_results(t);
        EXPECT_EQ(t.get(keys::jornada_2), 4);
    }
}

// Every way back to the table shows the round its play button names: right after the first
// sight, that is still round 1; after a booked round, the next; and the cursor follows.
TEST(MatchdayNavigation, AContinueShowsTheRoundThePlayButtonNames) {
    for (const int played : {0, 1, 6}) {
        SCOPED_TRACE(testing::Message() << played << " rounds played");
        TabelaDriver t;
        t.play_rounds(played);
        t.continue_entry();
        expect_round_shown(t, played + 1);
        expect_no_results(t);
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix; the opponent's name after it is left open.
        EXPECT_EQ(t.h.text("Botão1_Texto").rfind("Round " + std::to_string(played + 1) + ": vs ", 0), 0u) << t.h.text("Botão1_Texto");
        EXPECT_EQ(t.get(keys::jornada_2), played + 2);
    }
}

TEST(MatchdayNavigation, StepsGoOnFromRoundOneOnceItIsBooked) {
    // A continue between the first sight and the match moved the view to round 2.
    for (const int cursor_before : {2, 3, 99999}) {
        SCOPED_TRACE(testing::Message() << "cursor " << cursor_before);
        TabelaDriver t;
        // The first entry marks round 1 as pending, which the booking below then completes.
        t.enter();
        // Booking must set the cursor from the round just played and ignore the old value, so 2, 3
        // and 99999 all end at 2.
        t.store.set_int(keys::jornada_2, cursor_before);
        t.enter_after_match();  // books round 1
        ASSERT_EQ(t.get(keys::ronda, 1), 2);
        EXPECT_EQ(t.get(keys::jornada_2), 2);
        t.press("Jornada_Seguinte");
        expect_round_shown(t, 2);
        expect_no_results(t);
    }
}

TEST(MatchdayNavigation, AfterTheLastRoundEveryContinueShowsRound13) {
    TabelaDriver t;
    t.play_rounds(13);
    ASSERT_EQ(t.get(keys::jornada_2), 14);
    const Rows round_13 = results(t);

    // There is no round 14 to move on to, so the view stays on the last results with the cursor at
    // 14. A cursor that crept past 14 would spoil the step back to round 12.
    for (int entry = 1; entry <= 2; ++entry) {
        SCOPED_TRACE(testing::Message() << "continue entry " << entry);
        t.continue_entry();
        expect_round_shown(t, 13);
        EXPECT_EQ(results(t), round_13);
        EXPECT_EQ(t.get(keys::jornada_2), 14);
    }
    t.press("Jornada_Anterior");
    expect_round_shown(t, 12);
}

TEST(MatchdayNavigation, AContinueIntoAFreshLeagueShowsRoundOnesFixtures) {
    // A new game's reset leaves the cursor at 0 and keeps the old career's continue counter.
    for (const int counter : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "contar " << counter);
        TabelaDriver t;
        t.store.set_int(keys::contar, counter);
        state::league_reset(t.store);
        // The screen is opened by a continue before any normal entry has taken place, so the round
        // mark is still 0 while the fixtures are already shown.
        t.continue_entry();
        expect_round_shown(t, 1);
        expect_no_results(t);
        EXPECT_EQ(t.get(keys::jornada_2), 2);
        EXPECT_EQ(t.get(keys::ronda, 1), 0) << "a continue plays nothing";

        t.enter();  // the first normal entry still marks round 1 pending
        expect_round_shown(t, 1);
        EXPECT_EQ(t.get(keys::ronda, 1), 1);
        EXPECT_EQ(t.get(keys::jornada_2), 2);
    }
}

TEST(MatchdayNavigation, AStoredCursorOutOfRangeStillShowsTheRoundToCome) {
    struct Case {
        int cursor;
        int counter;
    };
    // The cursors lie on both sides of the valid range as well as inside it. The smallest and
    // largest int are included because adding or subtracting 1 without a range check would
    // overflow there.
    const Case cases[] = {{-5, 1}, {0, 2}, {1, 1}, {std::numeric_limits<int>::min(), 2},
                          {14, 1}, {15, 2}, {99999, 1}, {std::numeric_limits<int>::max(), 2}};
    for (const int played : {0, 4, 13}) {
        // After 0, 4 and 13 rounds played the screen must show 1, 5 and 13; the minimum keeps the
        // last case from asking for round 14.
        const int shown = std::min(played + 1, 13);
        for (const Case c : cases) {
            SCOPED_TRACE(testing::Message() << played << " played, cursor " << c.cursor << ", contar " << c.counter);
            TabelaDriver t;
            // Playing rounds moves the cursor, so the odd values have to be stored afterwards and
            // just before the continue that must repair them.
            t.play_rounds(played);
            t.store.set_int(keys::jornada_2, c.cursor);
            t.store.set_int(keys::contar, c.counter);
            t.continue_entry();
            expect_round_shown(t, shown);
            EXPECT_EQ(t.get(keys::jornada_2), shown + 1) << "the cursor is put back in range";
            // The steps go on from the round shown.
            t.press(shown == 1 ? "Jornada_Seguinte" : "Jornada_Anterior");
            // From round 1 there is no step back, so that case goes forward to 2; the others go
            // back, from 5 to 4 and from 13 to 12.
            expect_round_shown(t, shown == 1 ? 2 : shown - 1);
        }
    }
}

TEST(MatchdayNavigation, FixtureNamesFollowTeamIndexOrderWhateverTheTable) {
    TabelaDriver t;
    t.choose_team(11, 25, 0);  // team 11 climbs the table
    t.play_rounds(3);
    // This guards the test itself: if team 11 still stood in row 11, names taken wrongly from the
    // table could pass unnoticed.
    ASSERT_NE(t.row_text("EquipasText_", 11), t.name_of(11)) << "the table is no longer in team-index order";
    t.press("Jornada_Anterior");
    expect_round_shown(t, 2);
    t.press("Jornada_Anterior");
    expect_round_shown(t, 1);
}
