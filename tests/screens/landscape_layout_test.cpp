#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/canvas.hpp"
#include "platform/render/letterbox.hpp"
#include "platform/render/window_place.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/gui.hpp"
#include "platform/ui/text_label.hpp"
#include "screens/career_screens_fixture.hpp"
#include "support/layout_checks.hpp"

using platform::engine::Object;
using platform::engine::Orientation;
using platform::engine::Vec2;
using platform::ui::Rect;
using test_support::CareerScreens;
using test_support::each_object;
using test_support::inside;
using test_support::overlap;
namespace ui = platform::ui;

namespace {

/// The screens that lay themselves out for either canvas.
const char* const turning_screens[] = {"menu", "Tabela", "select", "field", "loading", "NewGame", "Edit_Teams", "settings", "stats", "promo", "mission"};

/// A career under way on the harness, the screen opened on the canvas asked for.
struct Opened {
    CareerScreens c;
    Opened(const char* screen, Orientation orientation) {
        c.career_under_way();
        c.h.engine.set_orientation(orientation);
        c.open(screen);
        c.h.frames(2);
    }
    Object& root() { return c.h.engine.screen()->root(); }
};

/// The scale a first window on that display draws the canvas at: the window fits the display
/// (`first_window_size`), the canvas fits the window.
float drawn_scale(Vec2 display, Orientation orientation) {
    const Vec2 window = platform::render::first_window_size(display, orientation);
    return platform::render::Letterbox::fit(window, window, platform::engine::canvas_size(orientation)).scale;
}

class TurningScreen : public ::testing::TestWithParam<std::tuple<const char*, Orientation>> {};

}  // namespace

// On a 1366×768 display lying (1280×720 window) and the same display turned (720×1280), every
// text of these screens, shown or waiting in a panel, draws at 20 pixels or more.
TEST_P(TurningScreen, TextIsNeverBelowTwentyPixelsOnA1366By768Display) {
    const auto [screen, orientation] = GetParam();
    Opened opened(screen, orientation);
    const bool lying = orientation == Orientation::landscape;
    const Vec2 display = lying ? Vec2{1366.0f, 768.0f} : Vec2{768.0f, 1366.0f};
    EXPECT_EQ(platform::render::first_window_size(display, orientation), platform::engine::canvas_size(orientation));
    const float scale = drawn_scale(display, orientation);
    int texts = 0;
    each_object(opened.root(), [&](const Object& object) {
        const auto* label = object.get<ui::TextLabel>();
        const Rect rect = ui::canvas_rect(object);
        if (!label || rect.width <= 0.0f || rect.height <= 0.0f) return;  // laid out away on this canvas
        ++texts;
        EXPECT_GE(label->font_size * scale, 20.0f) << object.name();
    });
    for (const ui::GuiLabel& label : opened.c.h.engine.service<ui::Gui>().labels()) {
        ++texts;
        EXPECT_GE(label.style.font_size * scale, 20.0f) << label.text;
    }
    EXPECT_GT(texts, 0);
}

// Lying, every part lies on the canvas, every text has the height of its letters, and no shown
// control covers another.
TEST_P(TurningScreen, EveryPartLiesOnTheCanvasAndNoControlCoversAnother) {
    const auto [screen, orientation] = GetParam();
    Opened opened(screen, orientation);
    // The end card at rest, where its slide leaves it.
    if (Object* rise = opened.c.h.engine.find_any("Cartão_Final_Subida")) rise->get<ui::LayoutRect>()->position = {};
    const Rect canvas = ui::canvas_area(platform::engine::canvas_size(orientation));
    std::vector<std::pair<const Object*, Rect>> controls;
    each_object(opened.root(), [&](const Object& object) {
        if (!object.get<ui::LayoutRect>()) return;
        const Rect rect = ui::canvas_rect(object);
        if (rect.width <= 0.0f || rect.height <= 0.0f || test_support::credits_frame(object)) return;  // the lying screens' test holds the credits
        EXPECT_TRUE(inside(rect, canvas)) << object.name() << " at " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
        if (const auto* label = object.get<ui::TextLabel>()) {
            EXPECT_LE(label->font_size, rect.height) << object.name();
        }
        if (object.get<ui::Button>() && object.active()) controls.emplace_back(&object, rect);
    });
    EXPECT_FALSE(controls.empty() && std::string(screen) != "loading");
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            // The recap's shade is the control that closes it, under everything it covers.
            if (controls[i].first->name() == "Resumo" || controls[j].first->name() == "Resumo") continue;
            EXPECT_FALSE(overlap(controls[i].second, controls[j].second)) << controls[i].first->name() << " / " << controls[j].first->name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TurningScreen,
                         ::testing::Combine(::testing::ValuesIn(turning_screens), ::testing::Values(Orientation::portrait, Orientation::landscape)));

// A screen turned while it shows is laid out exactly as one opened on that canvas, and back.
TEST(TurningScreens, ATurnedScreenIsLaidOutAsOneOpenedThatWay) {
    for (const char* screen : turning_screens) {
        SCOPED_TRACE(screen);
        for (const Orientation to : {Orientation::landscape, Orientation::portrait}) {
            const Orientation from = to == Orientation::landscape ? Orientation::portrait : Orientation::landscape;
            Opened turned(screen, from);
            turned.c.h.engine.set_orientation(to);
            turned.c.h.frames(1);
            Opened direct(screen, to);
            direct.c.h.frames(1);
            std::vector<std::pair<std::string, Rect>> got, want;
            const auto note = [](std::vector<std::pair<std::string, Rect>>& into) {
                return [&into](const Object& object) {
                    const auto* label = object.get<ui::TextLabel>();
                    into.emplace_back(object.name() + (label ? " " + std::to_string(label->font_size) : ""), ui::canvas_rect(object));
                };
            };
            each_object(turned.root(), note(got));
            each_object(direct.root(), note(want));
            ASSERT_EQ(got.size(), want.size());
            for (std::size_t i = 0; i < got.size(); ++i) {
                EXPECT_EQ(got[i].first, want[i].first);
                EXPECT_EQ(got[i].second, want[i].second) << got[i].first;
            }
        }
    }
}
