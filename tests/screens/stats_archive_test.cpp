/*
 * Runs the stats screen against seasons written straight into the store, without playing any. The
 * first test fills six archive entries and pages through them; the second leaves the archive
 * empty. Screens must be registered before load, and the store filled before it, so that the first
 * frame has the seasons to show.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/button.hpp"
#include "screens/screens.hpp"
#include "state/keys.hpp"
#include "support/harness.hpp"

namespace keys = state::keys;

// Six archived seasons: the newest four on the first page, the other two on the next.
TEST(StatsArchive, ListsTheSeasonsNewestFirstAPageAtATimeWithTheTitles) {
    test_support::Harness h;
    screens::register_all(h.engine);
    // Seasons 3 and 6 get "Mine" as champion and place 1, which gives the two titles expected
    // below. Points are 20 + k, so season 6 has 26 and season 1 has 21.
    for (int k = 1; k <= 6; ++k) {
        h.store.set_int(keys::composed(keys::arquivo_epoca, k), k);
        h.store.set_string(keys::composed(keys::arquivo_campeao, k), k % 3 == 0 ? "Mine" : "Other " + std::to_string(k));
        h.store.set_string(keys::composed(keys::arquivo_equipa, k), "Mine");
        h.store.set_int(keys::composed(keys::arquivo_lugar, k), k % 3 == 0 ? 1 : 2);
        h.store.set_int(keys::composed(keys::arquivo_pontos, k), 20 + k);
    }
    h.store.set_int(keys::arquivo_total, 6);
    h.load("stats");
    h.frames(1);
    EXPECT_EQ(h.text("Arquivo_Títulos"), "6 seasons \u00b7 2 titles");
    EXPECT_EQ(h.text("Arquivo_Época_0"), "Season 6: Mine");
    EXPECT_EQ(h.text("Arquivo_Equipa_0"), "Mine: 1st, 26 pts");
    EXPECT_EQ(h.text("Arquivo_Época_3"), "Season 3: Mine");
    EXPECT_EQ(h.text("Arquivo_Página"), "1\u20134 of 6");
    EXPECT_EQ(h.find("Arquivo_Anterior"), nullptr);

    // Page two reuses the rows from 0: seasons 2 and 1 fill rows 0 and 1, and row 2 must be
    // emptied.
    h.tap("Arquivo_Seguinte");
    EXPECT_EQ(h.text("Arquivo_Época_0"), "Season 2: Other 2");
    EXPECT_EQ(h.text("Arquivo_Equipa_1"), "Mine: 2nd, 21 pts");
    EXPECT_EQ(h.text("Arquivo_Época_2"), "");
    EXPECT_EQ(h.find("Arquivo_Seguinte"), nullptr);
    h.tap("Arquivo_Anterior");
    EXPECT_EQ(h.text("Arquivo_Época_0"), "Season 6: Mine");
}

TEST(StatsArchive, ASaveFromBeforeTheArchiveShowsNone) {
    test_support::Harness h;
    screens::register_all(h.engine);
    h.load("stats");
    h.frames(1);
    EXPECT_EQ(h.text("Arquivo_Títulos"), "No season finished yet");
    EXPECT_EQ(h.text("Arquivo_Época_0"), "");
    EXPECT_EQ(h.find("Arquivo_Seguinte"), nullptr);
}
