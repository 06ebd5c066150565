#include <gtest/gtest.h>

#include "platform/ui/image.hpp"
#include "support/harness.hpp"

using platform::engine::Screen;
using platform::ui::Image;
using test_support::Harness;

namespace {

/// Fills its image by frame time over `timeout` seconds, as a countdown does.
class Countdown : public platform::engine::Behaviour {
public:
    float timeout = 4.0f;
    void on_frame() override {
        auto& image = *object().get<Image>();
        if (image.fill_amount < 1.0f) image.set_fill(image.fill_amount + engine().time().delta / timeout);
    }
};

}  // namespace

TEST(Image, FillAmountReachesItsValueOverTheTimeAskedAndStaysWithinRange) {
    Harness h;
    h.fixture([](Screen& s) {
        auto& o = s.add("Close");
        o.add<Image>().fill_amount = 0.0f;
        o.add<Countdown>();
    });
    auto& image = *h.find("Close")->get<Image>();
    h.seconds(2.0);
    EXPECT_NEAR(image.fill_amount, 0.5f, 0.01f);
    h.seconds(1.9);
    EXPECT_LT(image.fill_amount, 1.0f);
    h.seconds(0.2);
    EXPECT_EQ(image.fill_amount, 1.0f);

    image.set_fill(-0.5f);
    EXPECT_EQ(image.fill_amount, 0.0f);
    image.set_fill(7.0f);
    EXPECT_EQ(image.fill_amount, 1.0f);
}

TEST(Image, CrossFadeRunsOnRealTimeOrGameTimeAsAsked) {
    Harness h;
    h.fixture([](Screen& s) {
        s.add("Real").add<Image>();
        s.add("Game").add<Image>();
    });
    auto& real = *h.find("Real")->get<Image>();
    auto& game = *h.find("Game")->get<Image>();
    h.engine.set_time_scale(0.0f);  // the game is paused
    real.set_fade_alpha(0.0f);
    real.cross_fade_alpha(1.0f, 0.5f, true);
    game.cross_fade_alpha(0.0f, 0.5f, false);

    h.frames(15);  // a quarter of a second of real time
    EXPECT_NEAR(real.fade_alpha(), 0.5f, 0.01f);
    EXPECT_EQ(game.fade_alpha(), 1.0f);
    h.frames(15);
    EXPECT_FLOAT_EQ(real.fade_alpha(), 1.0f);
    h.frames(30);
    EXPECT_FLOAT_EQ(real.fade_alpha(), 1.0f);
    EXPECT_EQ(game.fade_alpha(), 1.0f);

    // A new fade starts from the alpha shown, and game time moves it once the game runs.
    h.engine.set_time_scale(1.0f);
    h.frames(15);
    EXPECT_NEAR(game.fade_alpha(), 0.5f, 0.01f);
    game.cross_fade_alpha(1.0f, 1.0f, false);
    EXPECT_NEAR(game.fade_alpha(), 0.5f, 0.01f);
    h.seconds(1.0);
    EXPECT_FLOAT_EQ(game.fade_alpha(), 1.0f);
}
