#include <gtest/gtest.h>

#include "career/loading_screen.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/gui.hpp"
#include "platform/ui/image.hpp"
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
    gui.content_color = before;

    h.load("loading");
    h.frames(1);
    EXPECT_EQ(h.engine.time_scale(), 1.0f);
    EXPECT_EQ(platform::render::Camera::main(h.engine)->background, (Color{0.0f, 0.0f, 0.0f, 1.0f}));
    ASSERT_EQ(gui.labels().size(), 1u);
    const auto& label = gui.labels()[0];
    EXPECT_EQ(label.text, "Loading ...");
    EXPECT_EQ(label.color, (Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(label.rect, (platform::ui::Rect{260.0f, 620.0f, 100.0f, 20.0f}));
    EXPECT_EQ(gui.content_color, before);

    h.frames(1);
    EXPECT_EQ(gui.labels().size(), 1u) << "one label a frame, not one more each frame";
    EXPECT_EQ(loadingScreen::label_rect(1081, 1921), (platform::ui::Rect{440.0f, 940.0f, 100.0f, 20.0f}));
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
    load->allow_activation = false;
    h.frames(3);
    EXPECT_FLOAT_EQ(bar.fill_amount, 0.9f);
    load->allow_activation = true;
    h.frames(1);
    EXPECT_TRUE(load->done());
    EXPECT_NE(h.find("Pitch"), nullptr);
}
