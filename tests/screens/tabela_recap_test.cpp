#include <gtest/gtest.h>

#include <string>

#include "league/tabela_fixture.hpp"
#include "platform/ui/layout_rect.hpp"
#include "platform/ui/text_label.hpp"
#include "state/keys.hpp"

namespace keys = state::keys;
using test_support::TabelaDriver;

// The recap follows only the entry that booked a round, shows that round from the player's
// side, and goes on a tap, Esc or after a few seconds; the form marks and arrows follow the table.
TEST(TabelaRecap, ShowsAfterTheEntryThatBookedARoundAndGoesWhenAskedOrInTime) {
    TabelaDriver t;
    t.choose_team(0, 12, 4);  // team 0 meets team 13 in round 1, and wins 12 to 4
    t.enter();
    EXPECT_FALSE(t.active("Resumo")) << "the first entry only shows round 1's fixtures";
    EXPECT_FALSE(t.active("Forma_0_4"));

    t.enter_after_match();
    ASSERT_TRUE(t.active("Resumo"));
    EXPECT_EQ(t.h.text("Resumo_Título"), "Round 1 results");
    EXPECT_EQ(t.h.text("Resumo_Veredicto"), "Win");
    EXPECT_EQ(t.h.text("Resumo_Marcador"), "12 \u2013 4");
    EXPECT_EQ(t.h.text("Resumo_Equipas"), TabelaDriver::name_of(0) + "  v  " + TabelaDriver::name_of(13));
    EXPECT_EQ(t.h.text("Forma_Letra_0_4"), "W") << "the leader's one result, in the last slot";
    EXPECT_FALSE(t.active("Forma_0_3"));
    t.h.key("Escape");
    EXPECT_FALSE(t.active("Resumo"));
    EXPECT_TRUE(t.active("Liga")) << "Esc closed the recap, not the screen";

    t.continue_entry();
    EXPECT_FALSE(t.active("Resumo")) << "a continue entry books nothing";

    t.last_match(0, 3);
    t.enter();
    ASSERT_TRUE(t.active("Resumo"));
    EXPECT_EQ(t.h.text("Resumo_Veredicto"), "Loss");
    t.h.seconds(7.0);
    EXPECT_FALSE(t.active("Resumo")) << "gone by itself";

    t.enter();
    EXPECT_FALSE(t.active("Resumo")) << "no match since the last booking: nothing to recap";
    t.enter_after_match();
    ASSERT_TRUE(t.active("Resumo"));
    t.h.tap("Resumo");
    EXPECT_FALSE(t.active("Resumo"));
}

// Round 1 has no movement to show (the teams only had their starting order before it); from
// round 2 on the arrows tell each team's move, in the table and in the recap, clear of the place.
TEST(TabelaRecap, MovementArrowsShowFromRoundTwoOnAndStandClearOfThePlace) {
    TabelaDriver t;
    t.choose_team(0, 12, 4);
    t.play_rounds(1);
    ASSERT_TRUE(t.active("Resumo"));
    for (int r = 0; r < 14; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(t.row_text("Movimento_", r), "");
        const std::string line = t.h.text("Resumo_Posição_" + std::to_string(r));
        EXPECT_EQ(line, std::to_string(r + 1) + ". " + t.row_text("EquipasText_", r)) << "no arrow, no dash";
    }

    t.last_match(0, 9);  // team 0 loses round 2 and drops
    t.enter();
    int arrows = 0;
    for (int r = 0; r < 14; ++r) {
        const std::string arrow = t.row_text("Movimento_", r);
        if (!arrow.empty()) ++arrows;
        const std::string line = t.h.text("Resumo_Posição_" + std::to_string(r));
        EXPECT_EQ(line.rfind(std::to_string(r + 1) + ". " + (arrow.empty() ? "\u2013" : arrow) + " ", 0), 0u) << line;
    }
    EXPECT_GT(arrows, 0) << "round 2 moved somebody";

    const auto place = platform::ui::canvas_rect(*t.h.find("Posição_13"));
    const auto arrow = platform::ui::canvas_rect(*t.h.find("Movimento_13"));
    EXPECT_EQ(t.h.find("Posição_13")->get<platform::ui::TextLabel>()->align, platform::ui::HorizontalAlign::right);
    EXPECT_GE(arrow.x - (place.x + place.width), 6.0f) << "a two-digit place ends where its rectangle does, a gap before the arrow";
}
