/*
 * Drives the league table screen through TabelaDriver and checks what a player would see: layout,
 * highlighting, the play button's text and where the buttons and Escape lead. Each test builds its
 * own driver, picks a team if it matters, then enters the screen, and reads objects back by name.
 * Expected fixtures and opponents come from the league functions, so the tests compare the screen
 * with the same rules instead of copied names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "league/next_match.hpp"
#include "league/player_highlight.hpp"
#include "league/schedule.hpp"
#include "league/tabela_fixture.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rect.hpp"
#include "platform/ui/text_label.hpp"
#include "support/layout_checks.hpp"

using platform::engine::Object;
using platform::ui::Rect;
using test_support::TabelaDriver;
namespace ui = platform::ui;
using test_support::each_object;
using test_support::inside;

namespace {

// The result of the lookup is dereferenced unchecked, so the name must exist on the current
// screen.
Rect rect_of(const TabelaDriver& t, std::string_view name) { return ui::canvas_rect(*t.h.engine.find_any(name)); }

// y grows downwards, so the lower edge is y plus height and a smaller value is higher up.
float bottom(const Rect& r) { return r.y + r.height; }

}  // namespace

TEST(TabelaScreen, EveryPartIsLaidOutReadablyOnThePortraitCanvas) {
    TabelaDriver t;
    t.enter();
    const Rect canvas = ui::canvas_area(platform::engine::canvas_size(platform::engine::Orientation::portrait));
    int labels = 0;
    int buttons = 0;
    // Visits the whole tree from the root, but measures only objects with a label, a button or an
    // image; plain containers are let through. Both the canvas and the direct parent must enclose
    // each measured rectangle.
    each_object(t.h.engine.screen()->root(), [&](const Object& object) {
        SCOPED_TRACE(object.name());
        const auto* label = object.get<ui::TextLabel>();
        const auto* button = object.get<ui::Button>();
        if (!label && !button && !object.get<ui::Image>()) return;
        ASSERT_NE(object.get<ui::LayoutRect>(), nullptr);
        const Rect rect = ui::canvas_rect(object);
        EXPECT_TRUE(inside(rect, canvas));
        EXPECT_TRUE(object.parent() == nullptr || inside(rect, ui::canvas_rect(*object.parent())));
        if (label) {
            ++labels;
            EXPECT_GE(label->font_size, 20.0f);
            // A font taller than its own rectangle could not fit even one line.
            EXPECT_LE(label->font_size, rect.height);
            EXPECT_EQ(label->color.a, 1.0f);
        }
        if (button) {
            ++buttons;
            EXPECT_NE(object.get<ui::Image>(), nullptr);
            EXPECT_GE(rect.height, 60.0f) << "a comfortable touch target";
            EXPECT_FALSE(button->on_click.empty());
        }
    });
    // A lower bound of 98 + 28 + 5 = 131 labels, so extra captions do not break the test, whereas
    // the button count below is exact.
    EXPECT_GE(labels, 14 * 7 + 14 * 2 + 5);
    EXPECT_EQ(buttons, 8);  // back to the menu, previous, next, play, season end, the trophy's back and new season, the recap

    // Sections from top to bottom: captions, standings, round bar, fixtures, the action button.
    const float order[] = {bottom(rect_of(t, "Season_x")), rect_of(t, "Classificação").y, bottom(rect_of(t, "Classificação")),
                           rect_of(t, "Roundtext").y,      bottom(rect_of(t, "Roundtext")), rect_of(t, "Jornada").y,
                           bottom(rect_of(t, "Jornada")),  rect_of(t, "Botão1").y};
    // Neighbouring edges may touch but not cross. Eight edges give seven comparisons, and i + 1
    // keeps the last one inside the array.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) EXPECT_LE(order[i], order[i + 1]) << i;
    // Both action buttons occupy the same place on the canvas.
    EXPECT_EQ(rect_of(t, "Botão1"), rect_of(t, "Botão2"));
    for (int r = 0; r + 1 < 14; ++r) {
        EXPECT_LE(bottom(rect_of(t, "Linha_" + std::to_string(r))), rect_of(t, "Linha_" + std::to_string(r + 1)).y) << r;
    }
    for (int k = 0; k + 1 < 7; ++k) {
        EXPECT_LE(bottom(rect_of(t, "Jogo_" + std::to_string(k))), rect_of(t, "Jogo_" + std::to_string(k + 1)).y) << k;
    }
}

TEST(TabelaScreen, FillsEveryFieldOfTheControllers) {
    TabelaDriver t;
    t.enter();
    OrdenarTabela& table = t.table();
    // A set of pointers shows two faults at once: a label wired to two fields counts once, and a
    // field left null is erased before counting. Full wiring gives 8 * 14 + 3 = 115.
    std::set<const ui::TextLabel*> labels;
    for (const auto* column : {&table.NºJogosText, &table.VitóriasText, &table.EmpatesText, &table.DerrotasText,
                               &table.Pontostext, &table.EquipasText, &table.Rondas, &table.Resultados}) {
        for (const auto* label : *column) labels.insert(label);
    }
    for (const auto* label : {table.Team, table.Season_x, table.Roundtext}) labels.insert(label);
    labels.erase(nullptr);
    EXPECT_EQ(labels.size(), 8u * 14u + 3u) << "every row and caption its own label";
    EXPECT_EQ(table.Botão1, t.h.engine.find_any("Botão1"));
    EXPECT_EQ(table.Botão2, t.h.engine.find_any("Botão2"));
    EXPECT_EQ(t.season_end().Panel_Trofeu, t.h.engine.find_any("Panel_Trofeu"));
    EXPECT_EQ(t.season_end().Campeão, t.h.engine.find_any("Campeão")->get<ui::TextLabel>());

    std::set<std::string> names;
    for (int i = 0; i < 14; ++i) {
        names.insert(table.name_of(i));
        EXPECT_FALSE(table.name_of(i).empty());
    }
    // Fourteen distinct names, so no two teams can be confused when rows are matched by name, as
    // the highlight test does.
    EXPECT_EQ(names.size(), 14u);
}

TEST(TabelaScreen, ThePlayersTeamStandsOutInTheTableAndInTheFixtures) {
    TabelaDriver t;
    t.choose_team(6, 20, 1);
    t.enter();
    t.enter();
    t.enter();  // two rounds booked: team 6 has moved up the table
    const auto& highlight = *t.h.engine.find_any("Liga")->get<league::PlayerHighlight>();

    int highlighted = 0;
    for (int r = 0; r < 14; ++r) {
        SCOPED_TRACE(r);
        const bool player = t.row_text("EquipasText_", r) == t.name_of(6);
        const auto& row = *t.h.engine.find_any("Linha_" + std::to_string(r))->get<ui::Image>();
        // Compares two booleans, so the test fails both when the player's row lacks the colour and
        // when another row has it.
        EXPECT_EQ(row.color == highlight.highlight, player);
        EXPECT_EQ(t.h.find("EquipasText_" + std::to_string(r))->get<ui::TextLabel>()->bold, player);
        highlighted += player ? 1 : 0;
    }
    // Guards the loop above: if no row carried the player's name, every comparison there could
    // still hold.
    EXPECT_EQ(highlighted, 1);
    for (int k = 0; k < 7; ++k) {
        // With two rounds booked the fixtures on show are those of round 2, and the player may be
        // on either side of the pair.
        const league::Fixture f = league::fixture(2, k);
        const auto& line = *t.h.engine.find_any("Jogo_" + std::to_string(k))->get<ui::Image>();
        EXPECT_EQ(line.color == highlight.highlight, f.first == 6 || f.second == 6) << "fixture " << k;
    }
}

TEST(TabelaScreen, ThePlayButtonNamesTheMatchAfterTheEntryBookedItsRoundAndLeadsToTheLockerRoom) {
    TabelaDriver t;
    t.choose_team(6);
    t.store.set_int("Ronda_1", 1);  // round 1 pending: this entry books its match
    t.enter_after_match();
    const league::NextMatch next = league::next_match(t.store);
    // Stops the test here if the entry did not book round 1, since the opponent's name below would
    // then belong to another round.
    ASSERT_EQ(next.round, 2);
    EXPECT_EQ(t.h.text("Botão1_Texto"), "Round 2: vs " + next.opponent_name);
    t.press("Jornada_Anterior");  // browsing other rounds leaves it alone
    EXPECT_EQ(t.h.text("Botão1_Texto"), "Round 2: vs " + next.opponent_name);
    t.press("Botão1");
    EXPECT_EQ(t.h.engine.screen()->name(), "select");
}

TEST(TabelaScreen, EscGoesBackToTheMenu) {
    TabelaDriver t;
    t.choose_team(0);
    t.enter();
    t.h.key("Escape");
    t.h.frames(1);
    EXPECT_EQ(t.h.engine.screen()->name(), "menu");
}
