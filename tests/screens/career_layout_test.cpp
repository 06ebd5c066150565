/*
 * Opens each career screen named at the end of the file and walks its object tree, checking that
 * labels, buttons, fields and images lie on the canvas and are readable. Along the way it collects
 * the active controls, which are then compared in pairs for overlap.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text_input.hpp"
#include "platform/ui/text_label.hpp"
#include "screens/career_screens_fixture.hpp"
#include "support/layout_checks.hpp"

using platform::engine::Object;
using platform::ui::Rect;
using test_support::CareerScreens;
namespace ui = platform::ui;
using test_support::each_object;
using test_support::inside;
using test_support::overlap;

namespace {

// The parameter is the name of the screen to open.
class CareerLayout : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(CareerLayout, EveryPartIsReadableOnTheCanvasAndNoControlCoversAnother) {
    CareerScreens c;
    c.open(GetParam());
    const Rect canvas = ui::canvas_area(platform::engine::canvas_size(platform::engine::Orientation::portrait));
    std::vector<std::pair<const Object*, Rect>> controls;  // what the player presses, as shown
    each_object(c.h.engine.screen()->root(), [&](const Object& object) {
        SCOPED_TRACE(object.name());
        const auto* label = object.get<ui::TextLabel>();
        const auto* button = object.get<ui::Button>();
        const auto* field = object.get<ui::TextInput>();
        if (!label && !button && !field && !object.get<ui::Image>()) return;
        // Inside the lambda a failed ASSERT returns from this one visit only; the walk goes on
        // with the next object.
        ASSERT_NE(object.get<ui::LayoutRect>(), nullptr);
        const Rect rect = ui::canvas_rect(object);
        EXPECT_TRUE(inside(rect, canvas));
        if (object.parent() && object.parent()->get<ui::LayoutRect>()) {
            EXPECT_TRUE(inside(rect, ui::canvas_rect(*object.parent())));
        }
        if (label) {
            // The size must lie between 20 and the label's own height, so a label 18 high fails
            // whatever its font.
            EXPECT_GE(label->font_size, 20.0f);
            EXPECT_LE(label->font_size, rect.height);
            EXPECT_EQ(label->color.a, 1.0f);
        }
        if (button) {
            EXPECT_NE(object.get<ui::Image>(), nullptr) << "a button shows its pressed look on its image";
            EXPECT_GE(rect.height, 60.0f) << "a comfortable touch target";
            EXPECT_FALSE(button->on_click.empty());
        }
        // Hidden controls had their geometry checked above but stay out of the overlap test, since
        // they may share a place with what is shown instead.
        if ((button || field) && object.active()) controls.emplace_back(&object, rect);
    });
    // With no controls collected, the loops below would pass without checking anything.
    EXPECT_FALSE(controls.empty());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Starting at i + 1 compares each pair once and no control with itself: four controls make
        // six checks.
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(overlap(controls[i].second, controls[j].second)) << controls[i].first->name() << " / " << controls[j].first->name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CareerScreens, CareerLayout, ::testing::Values("menu", "NewGame", "Edit_Teams"));
