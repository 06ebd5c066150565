#include <gtest/gtest.h>

#include "career/music_player.hpp"
#include "framework/time_manager.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/screen.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rect.hpp"
#include "screens/audio_buttons.hpp"
#include "support/harness.hpp"

using game_core::TimeManager;
using test_support::Harness;

namespace {

constexpr double physics_step = 0.02;

// A screen with the two audio buttons, as the settings screen and the locker room have them.
struct AudioScreen : ::testing::Test {
    Harness h;

    void open() {
        h.fixture([](platform::engine::Screen& s) {
            auto& canvas = s.add("Canvas");
            canvas.add<platform::ui::LayoutRect>(platform::ui::LayoutRect::fill());
            screens::add_audio_buttons(canvas, {160.0f, 500.0f, 400.0f, 220.0f});
        });
        h.frames(1);
    }
    std::string picture(std::string_view button) const { return h.find(button)->get<platform::ui::Image>()->sprite; }
    float master_volume() { return platform::audio::Audio::of(h.engine).master_volume(); }
    platform::audio::AudioSource& music() { return *career::music_player(h.engine).get<platform::audio::AudioSource>(); }
};

}  // namespace

TEST_F(AudioScreen, FreshInstallShowsMusicOnAndSoundMutedUntilTheSoundButtonIsPressed) {
    open();
    EXPECT_EQ(picture("MusicButton"), "music_on");
    EXPECT_EQ(h.store.get_int("music"), 2);
    EXPECT_EQ(picture("SoundButton"), "sound_off");
    EXPECT_FLOAT_EQ(master_volume(), 0.0f);
    EXPECT_TRUE(music().is_playing());

    h.tap("SoundButton");
    EXPECT_FLOAT_EQ(master_volume(), 1.0f);
    EXPECT_EQ(picture("SoundButton"), "sound_on");
    EXPECT_FLOAT_EQ(h.store.get_float("sound"), 1.0f);
}

TEST_F(AudioScreen, WithSoundOnTheFirstPressMutes) {
    h.store.set_float("sound", 1.0f);
    open();
    EXPECT_FLOAT_EQ(master_volume(), 1.0f);
    EXPECT_EQ(picture("SoundButton"), "sound_on");
    h.tap("SoundButton");
    EXPECT_FLOAT_EQ(master_volume(), 0.0f);
    EXPECT_EQ(picture("SoundButton"), "sound_off");
    EXPECT_FLOAT_EQ(h.store.get_float("sound"), 0.0f);
}

TEST_F(AudioScreen, TheMusicFollowsItsSwitchWithinOnePhysicsStep) {
    open();
    h.tap("MusicButton");
    EXPECT_EQ(picture("MusicButton"), "music_off");
    EXPECT_EQ(h.store.get_int("music"), 1);
    h.seconds(physics_step);
    EXPECT_FALSE(music().is_playing());

    // What a screen that switches the music back on at its start does.
    h.store.set_int("music", 2);
    h.seconds(physics_step);
    EXPECT_TRUE(music().is_playing());
}

TEST_F(AudioScreen, OneMusicPlayerPlaysOnAcrossScreenLoads) {
    open();
    auto& player = career::music_player(h.engine);
    EXPECT_EQ(&career::music_player(h.engine), &player);
    h.fixture([](platform::engine::Screen& s) { s.add("elsewhere"); }, "other");
    h.frames(3);
    EXPECT_EQ(&career::music_player(h.engine), &player);
    EXPECT_EQ(h.engine.find("MusicPlayer"), &player);
    EXPECT_TRUE(music().is_playing());
}

TEST_F(AudioScreen, ThePauseHoldsTheMusicAndNothingRestartsItMeanwhile) {
    open();
    TimeManager::isPaused(true);
    h.frames(1);
    EXPECT_TRUE(music().is_paused());
    h.store.set_int("music", 1);  // switched off while paused: left as it is until the pause ends
    h.seconds(physics_step);
    EXPECT_TRUE(music().is_paused());

    h.store.set_int("music", 2);
    TimeManager::isPaused(false);
    h.frames(1);
    EXPECT_TRUE(music().is_playing());
}

// A start the backend refuses (here every voice is busy; on a device, a format the music cannot
// stream in before it is whole) is tried again while the switch is on, so the music comes in.
TEST_F(AudioScreen, AMusicStartThatWasRefusedIsTriedAgainWhileTheSwitchIsOn) {
    auto& audio = platform::audio::Audio::of(h.engine);
    const auto beep = std::make_shared<const platform::audio::Clip>(
        platform::audio::Clip{.name = "beep", .sample_rate = 48000, .channels = 1, .samples = std::vector<std::int16_t>(480, 1000)});
    std::vector<platform::audio::VoiceId> busy;
    for (int v = 0; v < platform::audio::max_voices; ++v) busy.push_back(audio.start(beep, {.loop = true}));
    open();
    h.seconds(physics_step);
    EXPECT_FALSE(music().is_playing()) << "no voice to play on";

    for (const auto id : busy) audio.stop(id);
    h.seconds(physics_step);
    EXPECT_TRUE(music().is_playing());
}
