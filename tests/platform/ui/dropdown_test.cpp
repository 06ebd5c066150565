#include <gtest/gtest.h>

#include "platform/ui/button.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rect.hpp"
#include "platform/ui/text_label.hpp"
#include "support/harness.hpp"

using platform::engine::Screen;
using platform::ui::Dropdown;
using platform::ui::LayoutRect;
using test_support::Harness;

TEST(Dropdown, ReportsTheValueChosenFromItsOpenList) {
    Harness h;
    std::vector<int> reported;
    h.fixture([&](Screen& s) {
        auto& o = s.add("Teams");
        o.add<LayoutRect>(LayoutRect::at(100, 100, 400, 60));
        o.add<platform::ui::Image>();
        o.add<platform::ui::TextLabel>();
        auto& list = o.add<Dropdown>();
        list.item_height = 50.0f;
        list.add_options({"Benfica", "Porto", "Sporting", "Braga"});
        list.on_value_changed.push_back([&](Dropdown& d) { reported.push_back(d.value()); });
    });
    auto& list = *h.find("Teams")->get<Dropdown>();
    EXPECT_EQ(h.text("Teams"), "Benfica");

    // Something under the open list that must not get the pick.
    int under_presses = 0;
    auto& under = h.engine.screen()->add("Under");
    under.add<LayoutRect>(LayoutRect::at(0, 150, 720, 300));
    under.add<platform::ui::Image>();
    under.add<platform::ui::Button>().bind([&under_presses] { ++under_presses; });

    h.tap("Teams");
    ASSERT_TRUE(list.expanded());
    h.pointer(300, 160 + 2 * 50 + 25);  // the third row: rows start under the caption at y 160
    EXPECT_FALSE(under.get<platform::ui::Button>()->hovered);
    h.input().queue_button(true);
    h.frames(1);
    h.input().queue_button(false);
    h.frames(1);
    EXPECT_FALSE(list.expanded());
    EXPECT_EQ(list.value(), 2);
    EXPECT_EQ(h.text("Teams"), "Sporting");
    EXPECT_EQ(reported, std::vector<int>{2});
    EXPECT_EQ(under_presses, 0);

    // Picking the entry already chosen is reported too: it is still the player's choice.
    h.tap("Teams");
    h.pointer(300, 160 + 2 * 50 + 25);
    h.input().queue_button(true);
    h.frames(1);
    h.input().queue_button(false);
    h.frames(1);
    EXPECT_EQ(reported, (std::vector<int>{2, 2}));

    // A press outside the open list closes it and changes nothing; so does Esc.
    h.tap("Teams");
    h.pointer(650, 1000);
    h.input().queue_button(true);
    h.frames(1);
    h.input().queue_button(false);
    h.frames(1);
    EXPECT_FALSE(list.expanded());
    h.tap("Teams");
    h.key("Escape");
    EXPECT_FALSE(list.expanded());
    EXPECT_EQ(reported, (std::vector<int>{2, 2}));

    // Values are kept within the list; clearing goes back to the first entry.
    list.set_value(99);
    EXPECT_EQ(list.value(), 3);
    list.clear_options();
    EXPECT_EQ(list.value(), 0);
    EXPECT_EQ(h.text("Teams"), "");
    EXPECT_EQ(reported, (std::vector<int>{2, 2, 3}));
}
