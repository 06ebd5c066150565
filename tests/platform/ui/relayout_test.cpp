/*
 * Checks which canvas a screen is built on, and what happens to a shown screen when the window
 * turns. One builder derives its placements from the canvas size, so portrait and landscape give
 * different rectangles, and the tests read those back in canvas coordinates. A screen registered
 * for both layouts must move to its new placements while keeping what its behaviours changed; one
 * registered for portrait alone must not move. After an orientation is set on a shown screen, a
 * frame has to run before the result is read.
 */
#include <gtest/gtest.h>

#include "platform/engine/canvas.hpp"
#include "platform/ui/layout_rect.hpp"
#include "platform/ui/text_label.hpp"
#include "support/harness.hpp"

namespace {

using platform::engine::Layouts;
using platform::engine::Object;
using platform::engine::Orientation;
using platform::engine::Screen;
using platform::engine::Vec2;
using platform::ui::LayoutRect;
using platform::ui::Rect;

/// Counts the frames it has run: state a re-layout must leave alone.
class FrameCounter final : public platform::engine::Behaviour {
public:
    int frames = 0;
    void on_frame() override { ++frames; }
};

// Takes a rectangle relative to the parent, and returns the new object so that callers can nest
// children in it or add components.
Object& placed(Object& parent, std::string name, const Rect& r) {
    Object& made = parent.add_child(std::move(name));
    made.add<LayoutRect>(LayoutRect::at(r.x, r.y, r.width, r.height));
    return made;
}

/// A screen laid out by its canvas: a corner panel at the bottom right with a child inside it,
/// two buttons side by side, the score's label; and it draws from the game's random source while
/// it is built, as a builder may.
void build_turning(Screen& screen) {
    // Read at build time, so the same function yields 720 × 1280 or 1280 × 720 placements.
    const Rect canvas = platform::ui::canvas_area(screen);
    Object& root = screen.root();
    Object& corner = placed(root, "Canto", {canvas.width - 200.0f, canvas.height - 100.0f, 200.0f, 100.0f});
    // The height depends on the orientation too, so a re-layout that moved objects without
    // resizing them would be caught.
    placed(corner, "Canto_Texto", {10.0f, 10.0f, 180.0f, canvas.width > canvas.height ? 80.0f : 40.0f});
    placed(root, "A", {20.0f, 20.0f, 100.0f, 50.0f});
    placed(root, "B", {canvas.width - 120.0f, 20.0f, 100.0f, 50.0f});
    placed(root, "Marcador", {0.0f, canvas.height / 2.0f, canvas.width, 60.0f}).add<platform::ui::TextLabel>().text = "0 - 0";
    root.add_child("Contador").add<FrameCounter>();
    (void)screen.engine().random().range(0, 1000);
}

// The name must exist on the current screen, as the result of the search is dereferenced
// unchecked.
Rect rect_of(const test_support::Harness& h, std::string_view name) { return platform::ui::canvas_rect(*h.find(name)); }

TEST(Relayout, AScreenIsBuiltOnTheCanvasAskedForWhenItHasThatLayout) {
    struct Case {
        const char* name;
        Layouts layouts;
        Orientation asked;
        Vec2 canvas;
    };
    const Case cases[] = {
        {"portrait only, asked portrait", Layouts::portrait, Orientation::portrait, {720, 1280}},
        {"portrait only, asked landscape: stays portrait", Layouts::portrait, Orientation::landscape, {720, 1280}},
        {"both, asked portrait", Layouts::portrait_and_landscape, Orientation::portrait, {720, 1280}},
        {"both, asked landscape", Layouts::portrait_and_landscape, Orientation::landscape, {1280, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::Harness h;
        // Set before loading, so the very first build already sees the requested orientation.
        h.engine.set_orientation(c.asked);
        h.engine.register_screen("turning", build_turning, c.layouts);
        h.load("turning");
        EXPECT_EQ(h.engine.canvas_size(), c.canvas);
        EXPECT_EQ(rect_of(h, "Canto"), (Rect{c.canvas.x - 200.0f, c.canvas.y - 100.0f, 200.0f, 100.0f}));
    }
}

TEST(Relayout, TurningTheWindowLaysTheShownScreenOutAgainAndKeepsItsState) {
    // Two runs with the same seed take the same steps, except that the second is neither edited
    // nor turned. It is the reference for the random source at the end.
    test_support::Harness h(5);
    test_support::Harness untouched(5);
    for (auto* run : {&h, &untouched}) {
        run->engine.register_screen("turning", build_turning, Layouts::portrait_and_landscape);
        run->load("turning");
        run->frames(3);
    }
    // What the screen's behaviours did meanwhile: a score written, two buttons swapped, a child made.
    h.find("Marcador")->get<platform::ui::TextLabel>()->text = "2 - 1";
    // Both are 100 × 50, so exchanging positions is a full swap: A now stands at x = 600 and B at
    // x = 20.
    std::swap(h.find("A")->get<LayoutRect>()->position, h.find("B")->get<LayoutRect>()->position);
    placed(h.engine.screen()->root(), "Feito_Depois", {5.0f, 700.0f, 10.0f, 10.0f});

    h.engine.set_orientation(Orientation::landscape);
    h.frames(1);
    // The reference runs the same number of frames, so any difference in random draws can come
    // only from what was done to the first run.
    untouched.frames(1);
    EXPECT_EQ(h.engine.screen()->orientation(), Orientation::landscape);
    EXPECT_EQ(h.engine.canvas_size(), (Vec2{1280, 720}));
    EXPECT_EQ(rect_of(h, "Canto"), (Rect{1080, 620, 200, 100}));
    // The parent's new corner (1080, 620) plus the child's own (10, 10), with the 80 height of the
    // wide layout.
    EXPECT_EQ(rect_of(h, "Canto_Texto"), (Rect{1090, 630, 180, 80})) << "a child inside takes its new placement too";
    EXPECT_EQ(rect_of(h, "Marcador"), (Rect{0, 360, 1280, 60}));
    // B's landscape place is 1280 − 120 = 1160, so the swap is carried over rather than undone or
    // left at the old 600.
    EXPECT_EQ(rect_of(h, "A"), (Rect{1160, 20, 100, 50})) << "still where B is laid out";
    EXPECT_EQ(rect_of(h, "B"), (Rect{20, 20, 100, 50}));
    EXPECT_EQ(rect_of(h, "Feito_Depois"), (Rect{5, 700, 10, 10})) << "made after the build: its own place";
    EXPECT_EQ(h.text("Marcador"), "2 - 1");
    // Three frames before the turn and one after; a rebuilt object would have started again from
    // 0.
    EXPECT_EQ(h.find("Contador")->get<FrameCounter>()->frames, 4) << "the same behaviours ran on";
    // Each side draws once here, and the numbers match only if both generators stand at the same
    // point. Had the second build's draw reached the game's source, the first run would be one
    // ahead.
    EXPECT_EQ(h.engine.random().range(0, 1000000), untouched.engine.random().range(0, 1000000))
        << "building the copies drew nothing from the game's random source";

    // And back: the portrait layout again.
    h.engine.set_orientation(Orientation::portrait);
    h.frames(1);
    EXPECT_EQ(rect_of(h, "Canto"), (Rect{520, 1180, 200, 100}));
    // B's portrait place, 720 − 120 = 600: the swap survives a second turn as well.
    EXPECT_EQ(rect_of(h, "A"), (Rect{600, 20, 100, 50}));
    EXPECT_EQ(h.find("Contador")->get<FrameCounter>()->frames, 5);
}

TEST(Relayout, APortraitOnlyScreenStaysAsItIsWhenTheWindowTurns) {
    test_support::Harness h;
    // With no layouts named, the screen counts as portrait only.
    h.engine.register_screen("turning", build_turning);
    h.load("turning");
    h.engine.set_orientation(Orientation::landscape);
    h.frames(2);
    EXPECT_EQ(h.engine.screen()->orientation(), Orientation::portrait);
    EXPECT_EQ(rect_of(h, "Canto"), (Rect{520, 1180, 200, 100}));
    // The next screen that has a landscape layout opens on it.
    h.engine.register_screen("wide", build_turning, Layouts::portrait_and_landscape);
    // The orientation asked for earlier still holds although the previous screen could not follow
    // it, so no new call is needed before this load.
    h.load("wide");
    EXPECT_EQ(rect_of(h, "Canto"), (Rect{1080, 620, 200, 100}));
}

}  // namespace
