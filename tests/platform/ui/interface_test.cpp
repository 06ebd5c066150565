#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/camera.hpp"
#include "platform/ui/back_control.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rect.hpp"
#include "platform/ui/text_label.hpp"
#include "platform/ui/world_pointer_targets.hpp"
#include "support/harness.hpp"

using platform::engine::Object;
using platform::engine::Screen;
using platform::ui::Button;
using platform::ui::Image;
using platform::ui::LayoutRect;
using test_support::Harness;

namespace {

/// A button at (x, y, w, h) that counts its presses.
Button& counting_button(Object& parent, const std::string& name, float x, float y, float w, float h, int& presses) {
    auto& o = parent.add_child(name);
    o.add<LayoutRect>(LayoutRect::at(x, y, w, h));
    o.add<Image>();
    auto& button = o.add<Button>();
    button.bind([&presses] { ++presses; });
    return button;
}

/// A scene object that writes down the pointer hooks it gets.
class HookLog : public platform::engine::Behaviour {
public:
    explicit HookLog(std::vector<std::string>& log) : log_(log) {}
    void on_pointer_down(const platform::engine::PointerEvent& e) override {
        log_.push_back("down " + std::to_string(static_cast<int>(e.world.x)));
    }
    void on_pointer_up_as_button(const platform::engine::PointerEvent&) override { log_.push_back("up"); }
    void on_pointer_enter(const platform::engine::PointerEvent&) override { log_.push_back("enter"); }
    void on_pointer_exit(const platform::engine::PointerEvent&) override { log_.push_back("exit"); }
    void on_pointer_drag(const platform::engine::PointerEvent&) override { log_.push_back("drag"); }

private:
    std::vector<std::string>& log_;
};

}  // namespace

TEST(Interface, TapsReachOnlyTheTopmostControlThatAcceptsThem) {
    Harness h;
    int below = 0, above = 0, locked = 0, labelled = 0;
    h.fixture([&](Screen& s) {
        auto& canvas = s.add("Canvas");
        canvas.add<LayoutRect>(LayoutRect::fill());
        counting_button(canvas, "Below", 100, 100, 300, 100, below);
        counting_button(canvas, "Above", 200, 120, 300, 60, above);  // later sibling: drawn on top
        counting_button(canvas, "Locked", 100, 400, 200, 80, locked).interactable = false;
        auto& with_label = counting_button(canvas, "Labelled", 100, 600, 300, 80, labelled);
        auto& caption = with_label.object().add_child("Caption");
        caption.add<LayoutRect>(LayoutRect::fill());
        caption.add<Image>();  // the press on a child reaches its button
    });

    h.tap("Above");
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    h.pointer(120, 150);  // a part of Below that Above does not cover
    h.input().queue_button(true);
    h.frames(1);
    h.input().queue_button(false);
    h.frames(1);
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 1);

    h.tap("Locked");
    EXPECT_EQ(locked, 0);
    h.tap("Caption");
    EXPECT_EQ(labelled, 1);

    // Down on one button and up on another presses neither.
    h.pointer(250, 150);
    h.input().queue_button(true);
    h.frames(1);
    h.pointer(200, 640);
    h.input().queue_button(false);
    h.frames(1);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(labelled, 1);
}

TEST(Interface, ButtonLooksFollowThePointer) {
    Harness h;
    int presses = 0;
    h.fixture([&](Screen& s) { counting_button(s.add("Canvas"), "Play", 0, 0, 200, 100, presses); });
    auto& button = *h.find("Play")->get<Button>();
    EXPECT_EQ(button.tint(), button.looks.normal);
    h.pointer(50, 50);
    EXPECT_EQ(button.tint(), button.looks.hovered);
    h.input().queue_button(true);
    h.frames(1);
    EXPECT_EQ(button.tint(), button.looks.pressed);
    h.input().queue_button(false);
    h.frames(1);
    EXPECT_EQ(button.tint(), button.looks.hovered);
    button.interactable = false;
    EXPECT_EQ(button.tint(), button.looks.disabled);
    EXPECT_EQ(presses, 1);
}

TEST(Interface, SceneObjectsGetThePointerHooksWhereNoInterfaceCoversThem) {
    Harness h;
    std::vector<std::string> hooks;
    Object* ball = nullptr;
    int covered = 0;
    h.fixture([&](Screen& s) {
        auto& camera = s.add("Main Camera");
        camera.set_tag("MainCamera");
        camera.add<platform::render::Camera>(5.0f);  // 128 canvas pixels per world unit
        ball = &s.add("Ball");
        ball->placement.position = {2.0f, 0.0f, 0.0f};
        ball->add<HookLog>(hooks);
        auto& panel = s.add("Panel");
        panel.add<LayoutRect>(LayoutRect::at(0, 0, 720, 200));
        panel.add<Button>().bind([&covered] { ++covered; });
    });
    // A fake collider: a unit square around the ball.
    h.engine.service<platform::ui::WorldPointerTargets>().add([&](platform::engine::Vec2 p) -> Object* {
        return std::abs(p.x - 2.0f) <= 0.5f && std::abs(p.y) <= 0.5f ? ball : nullptr;
    });

    h.tap("Ball");  // world (2, 0) is canvas (616, 640)
    h.pointer(10, 640);
    EXPECT_EQ(hooks, (std::vector<std::string>{"enter", "down 2", "up", "exit"}));

    hooks.clear();
    h.pointer(616, 640);
    h.input().queue_button(true);
    h.frames(2);
    h.pointer(10, 640);  // dragged off before release: no up-as-button
    h.input().queue_button(false);
    h.frames(1);
    EXPECT_EQ(hooks, (std::vector<std::string>{"enter", "down 2", "drag", "exit", "drag"}));

    // The interface on top keeps the pointer from the world.
    hooks.clear();
    ball->placement.position = {2.0f, 4.0f, 0.0f};  // canvas (616, 128), under the panel
    h.engine.service<platform::ui::WorldPointerTargets>() = {};
    h.engine.service<platform::ui::WorldPointerTargets>().add([&](platform::engine::Vec2) { return ball; });
    h.tap("Ball");
    EXPECT_TRUE(hooks.empty());
    EXPECT_EQ(covered, 1);
}

TEST(Interface, EscapePressesTheScreensBackControl) {
    Harness h;
    int back = 0, other = 0;
    h.fixture([&](Screen& s) {
        auto& canvas = s.add("Canvas");
        counting_button(canvas, "Other", 0, 0, 10, 10, other);
        counting_button(canvas, "Back", 0, 20, 10, 10, back).object().add<platform::ui::BackControl>();
    });
    h.key("Escape");
    h.key("Return");
    EXPECT_EQ(back, 1);
    EXPECT_EQ(other, 0);

    h.find("Back")->set_active(false);  // no back control: Esc does nothing
    h.key("Escape");
    EXPECT_EQ(back, 1);
}

TEST(Interface, EscapeAnswersTheTopmostBackControl) {
    Harness h;
    int screen_back = 0, dialog_no = 0;
    h.fixture([&](Screen& s) {
        auto& canvas = s.add("Canvas");
        counting_button(canvas, "Back", 0, 0, 10, 10, screen_back).object().add<platform::ui::BackControl>();
        counting_button(canvas, "No", 0, 20, 10, 10, dialog_no).object().add<platform::ui::BackControl>();
    });
    h.key("Escape");
    EXPECT_EQ(dialog_no, 1);
    EXPECT_EQ(screen_back, 0);

    h.find("No")->set_active(false);  // the dialog closed: Esc is the screen's again
    h.key("Escape");
    EXPECT_EQ(screen_back, 1);
}

// What lies on top is decided in drawing order over the screen and then the overlays above it,
// whatever holds the parts: an overlay's image stops the pointer over the screen's button, one
// that lets it through does not, and a button under an object with no layout of its own (laid
// out on the canvas through it) is reached as any other.
TEST(Interface, TheTopmostPartDecidesOverScreensOverlaysAndObjectsWithoutALayout) {
    Harness h;
    int under = 0, nested = 0;
    h.fixture([&](Screen& s) {
        auto& canvas = s.add("Canvas");
        canvas.add<LayoutRect>(LayoutRect::fill());
        counting_button(canvas, "Under", 100, 100, 300, 300, under);
        Object& holder = s.add("Holder");  // no layout: its children lie on the canvas
        counting_button(holder, "Nested", 100, 600, 300, 100, nested);
    });
    Object& overlay = h.engine.persistent().root().add_child("Overlay");
    overlay.add<LayoutRect>(LayoutRect::at(100, 100, 150, 300));
    Image& cover = overlay.add<Image>();
    h.frames(1);

    h.pointer(120, 150);  // under the overlay
    h.input().queue_button(true);
    h.frames(1);
    h.input().queue_button(false);
    h.frames(1);
    EXPECT_EQ(under, 0) << "the overlay's image lies over the button";

    cover.raycast_target = false;
    h.input().queue_button(true);
    h.frames(1);
    h.input().queue_button(false);
    h.frames(1);
    EXPECT_EQ(under, 1) << "an image that lets the pointer through";

    h.tap("Nested");
    EXPECT_EQ(nested, 1);
}
