/*
 * Drives keyboard focus over small canvases of buttons with simulated keys and pointer presses,
 * and checks where the focus lands and what gets pressed. Each button writes its name into one
 * shared string, so an empty string shows that no button fired. The tests cover Tab order and
 * arrow moves, controls that are covered, hidden or locked, arrows claimed by a running game, an
 * open list, and overlays that hold the focus until they close. After a direct change to the
 * screen a frame is run before the focus is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/back_control.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/focus_navigation.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rect.hpp"
#include "support/harness.hpp"

using platform::engine::Object;
using platform::engine::Screen;
using platform::ui::Button;
using platform::ui::Image;
using platform::ui::LayoutRect;
using test_support::Harness;

namespace {

/// A button that writes its name into `pressed` when pressed.
Button& button(Object& parent, const std::string& name, float x, float y, std::string& pressed) {
    // Returns the component so that callers can lock it or reach its object to add markers.
    auto& o = parent.add_child(name);
    o.add<LayoutRect>(LayoutRect::at(x, y, 200, 80));
    o.add<Image>();
    auto& b = o.add<Button>();
    // The name is captured by value because the parameter may be gone when the press comes;
    // `pressed` is captured by reference and has to outlive any press.
    b.bind([&pressed, name] { pressed = name; });
    return b;
}

std::string focused(Harness& h) {
    const Object* o = h.engine.service<platform::ui::KeyboardFocus>().object;
    return o ? o->name() : "(none)";
}

// A 2 × 2 grid: A B on top, C D below, and E alone at the bottom right.
struct Grid {
    Harness h;
    std::string pressed;
    Grid() {
        h.fixture([this](Screen& s) {
            auto& canvas = s.add("Canvas");
            button(canvas, "A", 40, 100, pressed);
            button(canvas, "B", 400, 100, pressed);
            button(canvas, "C", 40, 300, pressed);
            button(canvas, "D", 400, 300, pressed);
            button(canvas, "E", 480, 900, pressed);
        });
    }
};

}  // namespace

TEST(FocusNavigation, TabGoesInReadingOrderAndTheArrowsToTheNearestThatWay) {
    Grid g;
    g.h.key("Return");
    EXPECT_EQ(focused(g.h), "A") << "the first key shows the focus on the first control";
    EXPECT_EQ(g.pressed, "") << "and presses nothing";
    // The fifth Tab wraps from E, the last in reading order, back to A.
    for (const char* expected : {"B", "C", "D", "E", "A"}) {
        g.h.key("Tab");
        EXPECT_EQ(focused(g.h), expected);
    }
    g.h.key("Tab", /*shift=*/true);
    EXPECT_EQ(focused(g.h), "E") << "Shift+Tab goes back, round the end";

    struct Move {
        const char* key;
        const char* to;
    };
    // The moves start from E. The second Left stays on C, as nothing lies further left, and Up
    // from E picks D, which is far closer to straight above than C.
    for (const Move m : {Move{"Up", "D"}, Move{"Left", "C"}, Move{"Left", "C"}, Move{"Up", "A"}, Move{"Right", "B"},
                         Move{"Down", "D"}, Move{"Down", "E"}}) {
        g.h.key(m.key);
        EXPECT_EQ(focused(g.h), m.to) << m.key;
    }
    g.h.key("Space");
    EXPECT_EQ(g.pressed, "E");
    // Moving to D first makes the two presses distinguishable: Space left "E" in `pressed`, so
    // Return has to change it to "D".
    g.h.key("Up");
    g.h.key("Return");
    EXPECT_EQ(g.pressed, "D");

    // The point (10, 10) lies outside every button, so the press drops the focus without pressing
    // anything.
    g.h.pointer(10, 10);
    g.h.input().queue_button(true);
    g.h.frames(1);
    EXPECT_EQ(focused(g.h), "(none)") << "the pointer takes over";
    g.h.input().queue_button(false);
    g.h.frames(1);
}

TEST(FocusNavigation, OnlyControlsAClickCouldReachTakeTheFocus) {
    Grid g;
    g.h.find("A")->get<Button>()->interactable = false;
    g.h.find("E")->set_active(false);
    // A dialog's shade over the top row, with its own button.
    auto& shade = g.h.engine.screen()->root().child("Canvas")->add_child("Shade");
    // Covers y 0 to 220: A and B at y 100 to 180 lie under it, C and D at y 300 stay clear.
    shade.add<LayoutRect>(LayoutRect::at(0, 0, 720, 220));
    shade.add<Image>().raycast_target = true;
    button(shade, "Ok", 260, 120, g.pressed);
    g.h.frames(1);
    g.h.key("Return");
    EXPECT_EQ(focused(g.h), "Ok");
    // Ok at y 120 comes before C and D in reading order, so it is both the start and the place Tab
    // wraps to.
    for (const char* expected : {"C", "D", "Ok"}) {
        g.h.key("Tab");
        EXPECT_EQ(focused(g.h), expected) << "B lies under the shade, A refuses presses, E is hidden";
    }
    // The shade itself stays up, so B is still covered and A still locked, which leaves C as the
    // first candidate.
    g.h.find("Ok")->set_active(false);
    g.h.frames(1);
    EXPECT_EQ(focused(g.h), "C") << "a control that went away hands the focus to where it starts";
    EXPECT_EQ(g.pressed, "");
}

TEST(FocusNavigation, TheKeeperKeepsTheArrowsWhileTheGameRuns) {
    Grid g;
    auto& keeper = g.h.engine.screen()->root().add_child("Keeper");
    keeper.add<platform::ui::TakesArrows>();
    g.h.frames(1);
    g.h.key("Return");
    // Without the keeper this would move the focus from A to B.
    g.h.key("Right");
    EXPECT_EQ(focused(g.h), "A") << "the arrow moved the keeper, not the focus";
    g.h.key("Tab");
    EXPECT_EQ(focused(g.h), "B");
    g.h.engine.set_time_scale(0.0f);  // paused: the arrows move the focus again
    // From B, Down reaches D, straight below it.
    g.h.key("Down");
    EXPECT_EQ(focused(g.h), "D");
}

TEST(FocusNavigation, ReturnOpensAListAndTheArrowsChooseInIt) {
    Harness h;
    platform::ui::Dropdown* list = nullptr;
    h.fixture([&](Screen& s) {
        auto& o = s.add("Canvas").add_child("List");
        o.add<LayoutRect>(LayoutRect::at(40, 100, 400, 60));
        o.add<Image>();
        list = &o.add<platform::ui::Dropdown>();
        list->add_options({"one", "two", "three"});
    });
    // The first key may do no more than show the focus, so Tab is spent on that and Return is free
    // to open the list.
    h.key("Tab");
    h.key("Return");
    ASSERT_TRUE(list->expanded());
    h.key("Down");
    h.key("Down");
    // The value goes 0, 1, 2 and then stays at 2 without wrapping to the first option.
    h.key("Down");
    EXPECT_EQ(list->value(), 2) << "held at the last option";
    // One step up gives 1 at once, so the extra Down was not stored up; Return then closes the
    // list on that value.
    h.key("Up");
    h.key("Return");
    EXPECT_FALSE(list->expanded());
    EXPECT_EQ(list->value(), 1);
}

// Where the focus starts: the marked primary action, else the first control that is no back
// control; the first move goes on from there, and a question opened over the focus takes it
// to its safe answer, keeps it inside, and gives it back when it closes.
TEST(FocusNavigation, TheFocusStartsOnThePrimaryActionAndAQuestionKeepsItOnItsSafeAnswer) {
    Grid g;
    g.h.find("A")->add<platform::ui::BackControl>();
    g.h.key("Return");
    EXPECT_EQ(focused(g.h), "B") << "not the back control at the top left";
    EXPECT_EQ(g.pressed, "");

    g.h.find("D")->add<platform::ui::FirstFocus>();
    // The focus is still shown on B, and a press on empty canvas clears it, so the next key has to
    // choose a starting point again.
    g.h.pointer(10, 10);
    g.h.input().queue_button(true);
    g.h.frames(1);
    g.h.input().queue_button(false);
    g.h.frames(1);
    g.h.key("Left");
    EXPECT_EQ(focused(g.h), "C") << "the first key shows the focus on the primary action and moves it on";

    // A question over the whole canvas: Yes and No, No marked as the place to start.
    auto& shade = g.h.engine.screen()->root().child("Canvas")->add_child("Question");
    shade.add<LayoutRect>(LayoutRect::at(0, 0, 720, 1280));
    shade.add<Image>().raycast_target = true;
    button(shade, "Yes", 100, 600, g.pressed);
    // D carries the same marker but is now covered, so this is the one marked control the focus
    // can reach.
    button(shade, "No", 400, 600, g.pressed).object().add<platform::ui::FirstFocus>();
    g.h.frames(1);
    EXPECT_EQ(focused(g.h), "No") << "the question takes the focus to its safe answer";
    // Which answer each key lands on is left open; what matters is that none leads to the grid
    // underneath.
    for (const char* key : {"Tab", "Tab", "Down", "Up", "Right"}) {
        g.h.key(key);
        const std::string now = focused(g.h);
        EXPECT_TRUE(now == "Yes" || now == "No") << key << " moved the focus out of the question to " << now;
    }
    // Ends on No from either answer: from Yes it moves right, and from No there is nothing further
    // right.
    g.h.key("Right");
    ASSERT_EQ(focused(g.h), "No");
    g.h.key("Return");
    EXPECT_EQ(g.pressed, "No");
    // Pressing No merely records its name, so the question is closed by hand here.
    shade.set_active(false);
    g.h.frames(1);
    // D is still marked as the starting place, so landing on C shows that the earlier focus was
    // restored rather than chosen afresh.
    EXPECT_EQ(focused(g.h), "C") << "back on the control the question covered";
}

// An ad's body is for the pointer only; a control that unlocks under a shown focus takes it.
TEST(FocusNavigation, APointerOnlyControlNeverTakesTheFocusAndAnUnlockedOneDoes) {
    Grid g;
    g.h.key("Return");
    ASSERT_EQ(focused(g.h), "A");
    auto& ad = g.h.engine.screen()->root().child("Canvas")->add_child("Ad");
    // Covers all five grid buttons, so the focus on A has to leave, and the ad's own two controls
    // are the only candidates.
    ad.add<LayoutRect>(LayoutRect::at(0, 0, 720, 1280));
    ad.add<Image>().raycast_target = true;
    button(ad, "Body", 60, 400, g.pressed).object().add<platform::ui::PointerOnly>();
    auto& close = button(ad, "Close", 260, 1000, g.pressed);
    close.interactable = false;
    g.h.frames(1);
    EXPECT_EQ(focused(g.h), "(none)") << "nothing to take it while the close button is locked";
    // Tries Tab, an arrow and both pressing keys, since each could bring the focus back or fire a
    // button.
    for (const char* key : {"Tab", "Down", "Return", "Space"}) g.h.key(key);
    EXPECT_EQ(g.pressed, "") << "no key reaches the ad's body or what lies under it";
    close.interactable = true;
    g.h.frames(1);
    // No key was needed after the unlock: a frame is enough for the focus to settle on the button.
    EXPECT_EQ(focused(g.h), "Close");
    g.h.key("Tab");
    EXPECT_EQ(focused(g.h), "Close") << "its only control";
    g.h.key("Return");
    EXPECT_EQ(g.pressed, "Close");
}
