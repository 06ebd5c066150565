/*
 * Checks playback through AudioSource and Audio against the silent backend, whose voices follow
 * the engine's clock rather than a device. A test starts a sound, lets a single frame take a
 * chosen real time and then asks for the state, so the results are exact and need no sleeping.
 * Sources are controlled through their object, while one-shots are followed by the voice id that
 * starting them returns. The last tests use a clip delivered through a promise, to cover commands
 * given before there is anything to play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <vector>

#include "platform/audio/audio.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/clips.hpp"
#include "support/harness.hpp"

using namespace platform::audio;
using platform::engine::Object;
using platform::engine::Screen;
using test_support::Harness;
using test_support::tone;

namespace {

// A screen with one object "player" carrying a source of a 1 s clip; the engine's default,
// silent, backend plays it.
struct SourceTest : ::testing::Test {
    Harness h;
    AudioSource* source = nullptr;

    // The source is created inside the fixture callback, so the pointer is good as long as that
    // screen stays loaded.
    void SetUp() override {
        h.fixture([this](Screen& s) { source = &s.add("player").add<AudioSource>(tone(1.0)); });
    }
    /// One frame that took this much real time.
    void wait(double seconds) { h.engine.frame(seconds); }
    Audio& audio() { return Audio::of(h.engine); }
};

}  // namespace

// The clip plays 0.6 s before the pause and 0.3 s after it, which leaves 0.1 s; the last wait of
// 0.2 s runs past the end.
TEST_F(SourceTest, PlaysPausesResumesAndStops) {
    EXPECT_FALSE(source->is_playing());
    source->resume();  // nothing to resume
    source->pause();
    EXPECT_FALSE(source->is_playing());
    EXPECT_FALSE(source->is_paused());

    source->play();
    EXPECT_TRUE(source->is_playing());
    wait(0.6);
    source->pause();
    EXPECT_FALSE(source->is_playing()) << "a paused source is not playing";
    EXPECT_TRUE(source->is_paused());
    wait(5.0);  // the clip does not run on while paused
    source->resume();
    EXPECT_TRUE(source->is_playing());
    wait(0.3);
    EXPECT_TRUE(source->is_playing()) << "0.9 s of the clip played";
    wait(0.2);
    EXPECT_FALSE(source->is_playing()) << "it went on from where it was paused, and ended";

    source->play();
    source->stop();
    EXPECT_FALSE(source->is_playing());
    source->resume();
    EXPECT_FALSE(source->is_playing()) << "a stopped source does not resume";
}

// Without the restart, the two waits of 0.8 s would have run past the 1 s clip. Had the second
// play() also restarted it, 0.7 s would remain after the last wait instead of nothing.
TEST_F(SourceTest, PlayRestartsAPlayingSourceAndResumesAPausedOne) {
    source->play();
    wait(0.8);
    source->play();  // from the start again
    wait(0.8);
    EXPECT_TRUE(source->is_playing());

    source->pause();
    source->play();  // continues: 0.2 s of the clip are left
    EXPECT_TRUE(source->is_playing());
    wait(0.3);
    EXPECT_FALSE(source->is_playing());
}

// Time scale 0 halts game time, yet the clip still ends between 0.95 and 1.05 s of real time.
TEST_F(SourceTest, AClipRunsInRealTimeEvenWhileTheGameIsStopped) {
    h.engine.set_time_scale(0.0f);
    source->play();
    wait(0.95);
    EXPECT_TRUE(source->is_playing());
    wait(0.1);
    EXPECT_FALSE(source->is_playing());
}

// Ten waits of 0.7 s make 7 s, seven times the clip's length, so the voice must have wrapped
// round; it then takes a stop to end it.
TEST_F(SourceTest, ALoopKeepsPlaying) {
    source->loop = true;
    source->play();
    for (int i = 0; i < 10; ++i) wait(0.7);
    EXPECT_TRUE(source->is_playing());
    source->stop();
    EXPECT_FALSE(source->is_playing());
}

// The duration is the clip's length divided by the pitch, 1 / 1.25 = 0.8 s for the last case. The
// checks sit 0.05 s before and after that moment.
TEST_F(SourceTest, PitchScalesHowLongTheClipLasts) {
    struct Case {
        float pitch;
        double lasts;  ///< real seconds for the 1 s clip
    };
    for (const Case c : {Case{0.5f, 2.0}, Case{2.0f, 0.5}, Case{1.25f, 0.8}}) {
        SCOPED_TRACE(c.pitch);
        source->set_pitch(c.pitch);
        source->play();
        wait(c.lasts - 0.05);
        EXPECT_TRUE(source->is_playing());
        wait(0.1);
        EXPECT_FALSE(source->is_playing());
    }
}

// What has already played keeps its old speed. If the new pitch covered the whole 0.7 s, 1.4 s
// would count as played and the first check would find the clip ended.
TEST_F(SourceTest, APitchChangeWhilePlayingAppliesToTheRest) {
    source->play();
    wait(0.5);
    source->set_pitch(2.0f);  // the other half of the clip takes 0.25 s
    wait(0.2);
    EXPECT_TRUE(source->is_playing());
    wait(0.1);
    EXPECT_FALSE(source->is_playing());
}

// Pitch is held to 0.1 to 3 and volume to 0 to 1. The lower pitch limit matters because the
// duration is divided by it.
TEST_F(SourceTest, PitchAndVolumeStayInRange) {
    source->set_pitch(100.0f);
    EXPECT_FLOAT_EQ(source->pitch(), 3.0f);
    source->set_pitch(0.0f);
    EXPECT_FLOAT_EQ(source->pitch(), 0.1f);
    source->set_volume(2.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->set_volume(-1.0f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
}

// The gain is the voice's own volume times the master volume, here 0.8 * 0.5 = 0.4. The position
// given to the one-shot does not lower its gain.
TEST_F(SourceTest, TheMasterVolumeScalesEverySound) {
    // This names the backend in use now; after the swap below the test asks for the new one again.
    Backend& backend = audio().backend();
    source->set_volume(0.5f);
    source->play();
    const VoiceId shot = audio().play_clip_at_point(tone(1.0), {0.0f, 0.0f, -10.0f}, 0.8f);
    ASSERT_NE(shot, 0u);
    // No frame runs before the swap, so a single reading of the clock serves these checks.
    const double now = audio().now();
    EXPECT_FLOAT_EQ(backend.gain(shot, now), 0.8f);

    audio().set_master_volume(0.5f);  // applies to what is already playing
    EXPECT_FLOAT_EQ(audio().master_volume(), 0.5f);
    EXPECT_FLOAT_EQ(backend.gain(shot, now), 0.4f);
    source->set_volume(1.0f);
    audio().set_master_volume(0.0f);
    EXPECT_FLOAT_EQ(backend.gain(shot, now), 0.0f);
    EXPECT_TRUE(source->is_playing()) << "muted is still playing";

    audio().set_master_volume(0.25f);
    audio().use_backend(make_silent_backend());
    EXPECT_FALSE(source->is_playing()) << "what played on the old backend is gone";
    const VoiceId later = audio().play_clip_at_point(tone(1.0), {});
    EXPECT_FLOAT_EQ(audio().backend().gain(later, audio().now()), 0.25f) << "a new backend gets the master volume";
}

// Id 0 stands for no voice and is what a null clip gives.
TEST_F(SourceTest, AClipPlayedAtAPointEndsByItself) {
    const VoiceId shot = audio().play_clip_at_point(tone(0.5), {});
    ASSERT_NE(shot, 0u);
    EXPECT_EQ(audio().backend().state(shot, audio().now()), VoiceState::playing);
    wait(0.6);
    EXPECT_EQ(audio().backend().state(shot, audio().now()), VoiceState::stopped);
    EXPECT_EQ(audio().play_clip_at_point(nullptr, {}), 0u);
}

TEST_F(SourceTest, DeactivatingOrUnloadingStopsTheSource) {
    source->play();
    source->object().set_active(false);
    EXPECT_FALSE(source->is_playing());
    source->object().set_active(true);
    EXPECT_FALSE(source->is_playing()) << "it does not start again by itself";

    source->play();
    const VoiceId shot = audio().play_clip_at_point(tone(5.0), {});
    // Loading another screen replaces the one that held the source, so from here the test uses
    // just the voice id and leaves the source pointer alone.
    h.fixture([](Screen& s) { s.add("other"); }, "other");
    EXPECT_EQ(audio().backend().state(shot, audio().now()), VoiceState::playing) << "a one-shot outlives its screen";
}

// A null clip and a clip without samples are both accepted, and neither starts a voice.
TEST_F(SourceTest, NoClipPlaysNothing) {
    source->clip = nullptr;
    source->play();
    EXPECT_FALSE(source->is_playing());
    source->clip = std::make_shared<const Clip>();
    source->play();
    EXPECT_FALSE(source->is_playing());
}

// A request beyond the limit is refused with id 0 instead of cutting off an older sound. No voice
// is stopped by hand: running past 0.5 s is enough to free them.
TEST_F(SourceTest, AtMostThirtyTwoVoicesSoundAtOnce) {
    std::vector<VoiceId> voices;
    for (int i = 0; i < max_voices; ++i) voices.push_back(audio().play_clip_at_point(tone(0.5), {}));
    EXPECT_EQ(std::count(voices.begin(), voices.end(), 0u), 0);
    EXPECT_EQ(audio().play_clip_at_point(tone(0.5), {}), 0u) << "every voice is busy";
    wait(0.6);
    EXPECT_NE(audio().play_clip_at_point(tone(0.5), {}), 0u) << "the ended ones made room";
}

namespace {

/// A source of a clip still being made, which the test finishes when it wants.
struct WaitingSourceTest : SourceTest {
    std::promise<std::shared_ptr<const Clip>> making;
    AudioSource* waiting = nullptr;

    // This replaces the base SetUp, so `source` stays null here and the tests use `waiting`.
    void SetUp() override {
        h.fixture([this](Screen& s) { waiting = &s.add("music").add<AudioSource>(making.get_future().share(), false); });
    }
};

}  // namespace

// Played before its clip is made, a source waits (it reads as playing, takes pauses and stops) and
// sounds from the clip's beginning once the clip is there; the time waited does not count.
TEST_F(WaitingSourceTest, PlaysItsClipFromTheBeginningOnceItIsMade) {
    waiting->play();
    EXPECT_TRUE(waiting->is_playing());
    waiting->pause();
    EXPECT_TRUE(waiting->is_paused());
    waiting->resume();
    // Five times the clip's length: if waiting counted as playing, the clip would be over before
    // it arrived.
    wait(5.0);
    EXPECT_TRUE(waiting->is_playing()) << "still waiting: nothing of the clip has played";

    // Fulfilling the promise is enough; the state is right at once, without a frame in between.
    // From here 0.6 s and 0.5 s add up to 1.1 s, just past the end.
    making.set_value(tone(1.0));
    EXPECT_TRUE(waiting->is_playing());
    wait(0.6);
    EXPECT_TRUE(waiting->is_playing()) << "it started when the clip came";
    wait(0.5);
    EXPECT_FALSE(waiting->is_playing()) << "and ended one second after";
    waiting->play();
    EXPECT_TRUE(waiting->is_playing()) << "played again, the clip is there at once";
}

TEST_F(WaitingSourceTest, WhatItWasToldWhileWaitingHolds) {
    waiting->play();
    waiting->stop();
    EXPECT_FALSE(waiting->is_playing());

    // At the voice's level: its volume, and a pause, are kept for the start.
    std::promise<std::shared_ptr<const Clip>> making_too;
    // This voice has no AudioSource, which shows that Audio itself keeps the commands. The volume
    // of 0.5 set next replaces the 1.0 given at the start.
    const VoiceId voice = audio().start(making_too.get_future().share(), {.volume = 1.0f});
    ASSERT_NE(voice, 0u);
    audio().set_volume(voice, 0.5f);
    audio().pause(voice);
    // Both clips arrive after the commands, so the stop, the volume and the pause can take effect
    // only by having been remembered.
    making.set_value(tone(1.0));
    making_too.set_value(tone(1.0));
    EXPECT_FALSE(waiting->is_playing()) << "a stopped source does not start when its clip comes";
    EXPECT_EQ(audio().state(voice), VoiceState::paused);
    EXPECT_FLOAT_EQ(audio().backend().gain(voice, audio().now()), 0.5f);
    audio().resume(voice);
    EXPECT_EQ(audio().state(voice), VoiceState::playing);
}
