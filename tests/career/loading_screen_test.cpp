/*
 * Checks the loading screen's message, its placing above the progress bar, and how the bar follows
 * a background load. The message is drawn anew each frame through the shared Gui, so the tests
 * read the labels of the latest frame. One test adds an offscreen renderer to learn which text
 * really fits.
 */
#include <gtest/gtest.h>

#include "platform/engine/canvas.hpp"
#include "career/loading_screen.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/renderer.hpp"
#include "platform/ui/gui.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rect.hpp"
#include "screens/loading_screen.hpp"
#include "support/harness.hpp"

using platform::engine::Color;
using test_support::Harness;

TEST(LoadingScreen, DrawsItsMessageInItsColoursAndRestartsTime) {
    Harness h;
    h.engine.register_screen("loading", screens::build_loading);
    h.engine.set_time_scale(0.0f);  // paused by the screen before
    auto& gui = h.engine.service<platform::ui::Gui>();
    const Color before{0.3f, 0.3f, 0.3f, 1.0f};
    // An unusual grey, so that the check further down can tell a restored colour from the white
    // used for the message.
    gui.content_color = before;

    h.load("loading");
    h.frames(1);
    EXPECT_EQ(h.engine.time_scale(), 1.0f);
    EXPECT_EQ(platform::render::Camera::main(h.engine)->background, (Color{0.0f, 0.0f, 0.0f, 1.0f}));
    ASSERT_EQ(gui.labels().size(), 1u);
    const auto& label = gui.labels()[0];
    EXPECT_EQ(label.text, "Loading ...");
    EXPECT_EQ(label.color, (Color{1.0f, 1.0f, 1.0f, 1.0f}));
    // Centred on a 720 by 1280 canvas: (720 - 320) / 2 = 200 and (1280 - 48) / 2 = 616.
    EXPECT_EQ(label.rect, (platform::ui::Rect{200.0f, 616.0f, 320.0f, 48.0f}));
    EXPECT_EQ(gui.content_color, before);

    h.frames(1);
    EXPECT_EQ(gui.labels().size(), 1u) << "one label a frame, not one more each frame";
    // Odd sizes keep their half pixels: (1081 - 320) / 2 = 380.5, where integer division would
    // give 380.
    EXPECT_EQ(loadingScreen::label_rect(1081, 1921), (platform::ui::Rect{380.5f, 936.5f, 320.0f, 48.0f}));
}

// The message reads whole, centred on the canvas, with the bar centred under it.
TEST(LoadingScreen, TheMessageShowsWholeAndCentredAboveTheBar) {
    Harness h;
    platform::render::Renderer renderer{platform::render::DisplayMode::offscreen};
    h.engine.add_system(renderer);
    h.engine.register_screen("loading", screens::build_loading);
    h.load("loading");
    h.frames(2);
    auto& gui = h.engine.service<platform::ui::Gui>();
    ASSERT_EQ(gui.labels().size(), 1u);
    // Asks the renderer for the text it shows, since the label's own text would read whole even if
    // it were cut off on screen.
    EXPECT_EQ(renderer.shown_gui_text(gui, 0), "Loading ...");
    const platform::ui::Rect label = gui.labels()[0].rect;
    EXPECT_FLOAT_EQ(label.center().x, platform::engine::canvas_size(platform::engine::Orientation::portrait).x / 2.0f);
    EXPECT_FLOAT_EQ(label.center().y, platform::engine::canvas_size(platform::engine::Orientation::portrait).y / 2.0f);
    const platform::ui::Rect bar = platform::ui::canvas_rect(*h.find("ProgressTrack"));
    EXPECT_FLOAT_EQ(bar.center().x, label.center().x);
    // y grows downwards, so the bar's top edge lies below the label's bottom edge.
    EXPECT_GT(bar.y, label.y + label.height);
}

TEST(LoadingScreen, ProgressBarFollowsTheBackgroundLoad) {
    Harness h;
    h.engine.register_screen("loading", screens::build_loading);
    h.engine.register_screen("field", [](platform::engine::Screen& s) { s.add("Pitch"); });
    h.load("loading");
    auto& bar = *h.find("ProgressFill")->get<platform::ui::Image>();
    h.frames(2);
    EXPECT_EQ(bar.fill_amount, 0.0f);

    auto load = h.engine.load_screen_async("field");
    // With activation held back the load waits at 0.9, which gives the bar a steady value to be
    // compared with.
    load->allow_activation = false;
    h.frames(3);
    EXPECT_FLOAT_EQ(bar.fill_amount, 0.9f);
    load->allow_activation = true;
    // One frame after the release the new screen is in place. The bar belonged to the loading
    // screen, so it is not read again.
    h.frames(1);
    EXPECT_TRUE(load->done());
    EXPECT_NE(h.find("Pitch"), nullptr);
}
