/*
 * Checks the view wrappers that find a screen object by name and drive its text, scale,
 * visibility, button or sound. The tests that touch objects build the same small screen, create
 * views by name, call their setters, and then look at the real objects through the harness. Some
 * getters report a flag kept in the view and not the object's state, which is why both sides are
 * checked.
 */
#include <gtest/gtest.h>

#include "framework/views.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/layout_rect.hpp"
#include "platform/ui/text_label.hpp"
#include "support/harness.hpp"

using namespace game_core;
using platform::engine::Object;
using platform::engine::Screen;
using platform::ui::TextLabel;
using test_support::Harness;

namespace {

// The names here double as the defaults that views use for an empty name, so renaming one breaks
// the fallback test. The objects must exist before a view is made, since the views look for them
// by name.
void hud(Screen& s) {
    s.add("Text").add<TextLabel>("screen text");
    s.add("crono").add_child("Text").add<TextLabel>();  // label on the child only
    Object& bar = s.add("healthBar");
    bar.add<TextLabel>();
    Object& fill = bar.add_child("bar");
    fill.add<platform::ui::LayoutRect>();
    // Three different factors, none of them 1, make it visible which axes a bar view keeps and
    // which it overwrites.
    fill.placement.scale = {2.0f, 3.0f, 4.0f};
    s.add("button").add<platform::ui::Button>();
    s.add("PanelMenu");
    s.add("star_1").add_child("star");
    s.add("music").add<platform::audio::AudioSource>();
}

}  // namespace

TEST(Views, EmptyNamesFallBackToTheDefaultObjects) {
    Harness h;
    h.fixture(hud);
    EXPECT_EQ(TextView("").object(), h.find("Text"));
    EXPECT_EQ(PanelView("").object(), h.find("PanelMenu"));
    EXPECT_EQ(StarView("").object(), h.find("star_1"));
    EXPECT_EQ(BarView("").object(), h.find("healthBar"));
    EXPECT_EQ(ButtonView("").object(), h.find("button"));
    EXPECT_EQ(SoundView("").object(), h.find("music"));
}

TEST(Views, TextGoesToTheObjectOrItsTextChild) {
    Harness h;
    h.fixture(hud);
    TextView("Text").text("30 sec");
    TextView("crono").text("07 sec");
    EXPECT_EQ(h.text("Text"), "30 sec");
    EXPECT_EQ(h.find("crono")->child("Text")->get<TextLabel>()->text, "07 sec");
}

TEST(Views, BarScalesAlongXFromItsBuiltWidthAndShowsThePercentage) {
    Harness h;
    h.fixture(hud);
    BarView bar("healthBar");
    bar.value(50.0f);
    // The built x scale of 2 at 50 percent gives 2 * 0.5 = 1, while y and z are set to 1 and lose
    // their built 3 and 4.
    EXPECT_EQ(h.find("healthBar")->child("bar")->placement.scale, (platform::engine::Vec3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(h.text("healthBar"), "50%");
    bar.value(12.5f);
    // The shown percentage is rounded with halves going up: 12.5 reads 13%, not 12%.
    EXPECT_EQ(h.text("healthBar"), "13%");
}

TEST(Views, FlagsRecordWhatWasSetAndReachTheObject) {
    Harness h;
    h.fixture(hud);
    // The star is switched on by hand first, so finding it off below proves that building the view
    // hides it.
    h.find("star_1")->child("star")->set_active(true);
    StarView star("star_1");
    EXPECT_FALSE(h.find("star_1")->child("star")->active_self());  // hidden once built
    star.activeStar(true);
    EXPECT_TRUE(star.activeStar());
    EXPECT_TRUE(h.find("star_1")->child("star")->active());

    ButtonView button("button");
    button.interactable(false);
    EXPECT_FALSE(h.find("button")->get<platform::ui::Button>()->interactable);

    PanelView panel("PanelMenu");
    EXPECT_FALSE(panel.active());  // the flag, not the object's real state
    // The flag is already false at this point, yet the call must still reach the object. Skipping
    // calls that leave the flag unchanged would keep the panel on screen.
    panel.active(false);
    EXPECT_EQ(h.find("PanelMenu"), nullptr);
}

// An unknown name is not treated like an empty one: the default Text object keeps its text at the
// end. Text and star views still remember their flags without an object, whereas a sound view
// reads back not playing and volume 0.
TEST(Views, AMissingObjectMakesEveryOperationDoNothing) {
    Harness h;
    h.fixture(hud);
    TextView text("nothing");
    text.text("x");
    text.active(true);
    EXPECT_TRUE(text.active());
    text.active(false);
    EXPECT_FALSE(text.active());
    EXPECT_EQ(text.object(), nullptr);
    EXPECT_EQ(text.rect(), nullptr);
    BarView("nothing").value(40.0f);
    StarView star("nothing");
    star.activeStar(true);
    EXPECT_TRUE(star.activeStar());
    SoundView sound("nothing");
    sound.play(true);
    sound.volume(0.5f);
    EXPECT_FALSE(sound.play());
    EXPECT_FLOAT_EQ(sound.volume(), 0.0f);
    EXPECT_EQ(h.text("Text"), "screen text");
}

TEST(Views, SoundPlaysPausesAndResumes) {
    Harness h;
    h.fixture(hud);
    // One second of silence, 48000 samples on one channel at 48000 per second, gives the source
    // something to play.
    h.find("music")->get<platform::audio::AudioSource>()->clip = std::make_shared<platform::audio::Clip>(
        platform::audio::Clip{.name = "tone", .sample_rate = 48000, .channels = 1, .samples = std::vector<std::int16_t>(48000, 0)});
    SoundView music("music");
    music.play(true);
    EXPECT_TRUE(music.play());
    music.play(false);
    EXPECT_FALSE(music.play());
    music.play(true);
    EXPECT_TRUE(music.play());
    music.pitch(2.0f);
    EXPECT_FLOAT_EQ(music.pitch(), 2.0f);
}
