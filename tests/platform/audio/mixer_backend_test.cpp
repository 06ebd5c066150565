#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/audio/audio.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/backend.hpp"
#include "platform/audio/clips.hpp"
#include "platform/audio/mixer_device.hpp"
#include "platform/audio/mixer_library.hpp"
#include "platform/log/log.hpp"
#include "support/harness.hpp"

using namespace platform::audio;
using test_support::AudioDriver;
using test_support::tone;

namespace {

double seconds_now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Waits (in real time, the mixer's) until the voice is in that state; false if it is not
/// within a generous limit.
bool becomes(Backend& backend, VoiceId id, VoiceState wanted) {
    const double give_up = seconds_now() + 5.0;
    while (backend.state(id, seconds_now()) != wanted) {
        if (seconds_now() > give_up) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace

// SDL's "dummy" driver is a real output device that plays into nothing, at real speed.
TEST(MixerBackend, PlaysOnTheDummyDevice) {
    platform::log::Log log({.to_stderr = false, .capture = true});
    AudioDriver driver("dummy");
    const auto backend = make_mixer_backend();
    ASSERT_EQ(backend->name(), "mixer") << (log.lines().empty() ? "" : log.lines().front().text);

    const auto clip = tone(0.05);
    ASSERT_TRUE(backend->start(1, tone(1.0), {.volume = 0.5f}, seconds_now()));
    EXPECT_EQ(backend->state(1, seconds_now()), VoiceState::playing);
    EXPECT_NEAR(backend->gain(1, seconds_now()), 0.5f, 1.0f / 128);
    EXPECT_TRUE(becomes(*backend, 1, VoiceState::stopped)) << "a one-shot ends by itself";
    EXPECT_FLOAT_EQ(backend->gain(1, seconds_now()), 0.0f);

    ASSERT_TRUE(backend->start(2, clip, {.pitch = 0.5f, .loop = true}, seconds_now()));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // two whole turns of the loop
    EXPECT_EQ(backend->state(2, seconds_now()), VoiceState::playing);
    backend->pause(2, seconds_now());
    EXPECT_EQ(backend->state(2, seconds_now()), VoiceState::paused);
    backend->set_pitch(2, 2.0f, seconds_now());  // taken when it resumes
    EXPECT_EQ(backend->state(2, seconds_now()), VoiceState::paused);
    backend->resume(2, seconds_now());
    EXPECT_EQ(backend->state(2, seconds_now()), VoiceState::playing);
    backend->set_pitch(2, 1.5f, seconds_now());
    EXPECT_EQ(backend->state(2, seconds_now()), VoiceState::playing);
    backend->set_master_volume(0.5f);
    backend->set_volume(2, 0.5f);
    EXPECT_NEAR(backend->gain(2, seconds_now()), 0.25f, 1.0f / 128);
    backend->stop(2);
    EXPECT_EQ(backend->state(2, seconds_now()), VoiceState::stopped);
}

TEST(MixerBackend, ASourceOnTheEnginePlaysThroughIt) {
    AudioDriver driver("dummy");
    test_support::Harness h;
    Audio& audio = Audio::of(h.engine);
    audio.set_master_volume(0.0f);
    audio.use_backend(make_mixer_backend());
    ASSERT_EQ(audio.backend().name(), "mixer");
    AudioSource* source = nullptr;
    h.fixture([&](platform::engine::Screen& s) { source = &s.add("music").add<AudioSource>(tone(1.0), true); });
    source->play();
    EXPECT_TRUE(source->is_playing()) << "muted, but playing";
    source->pause();
    EXPECT_TRUE(source->is_paused());
    source->play();
    EXPECT_TRUE(source->is_playing());
    source->object().set_active(false);
    EXPECT_FALSE(source->is_playing());
}

TEST(MixerBackend, RefusesVoicesBeyondItsChannels) {
    platform::log::Log log({.to_stderr = false, .capture = true});
    AudioDriver driver("dummy");
    const auto backend = make_mixer_backend();
    ASSERT_EQ(backend->name(), "mixer");
    const auto clip = tone(0.1);
    for (VoiceId id = 1; id <= max_voices; ++id) ASSERT_TRUE(backend->start(id, clip, {.loop = true}, seconds_now()));
    EXPECT_FALSE(backend->start(max_voices + 1, clip, {}, seconds_now()));
    backend->stop(3);
    EXPECT_TRUE(backend->start(max_voices + 2, clip, {}, seconds_now())) << "a stopped voice frees its channel";
    EXPECT_EQ(backend->state(3, seconds_now()), VoiceState::stopped);
}

// No device, or no SDL2_mixer to open one with (the library is loaded at run time): silence,
// after one warning that says why.
TEST(MixerBackend, FallsBackToSilenceWithOneWarning) {
    struct Case {
        const char* driver;
        std::string library;
        const char* reason;
    };
    const Case cases[] = {
        {"no-such-driver", mixer_library_file, "No sound: the audio system did not start"},
        {"dummy", "/nonexistent/libSDL2_mixer-2.0.so.0", "No sound: SDL2_mixer could not be loaded"},
        {"dummy", "libSDL2-2.0.so.0", "No sound: SDL2_mixer could not be loaded"},  // a library without the mixer's functions
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        platform::log::Log log({.to_stderr = false, .capture = true});
        AudioDriver driver(c.driver);
        const auto backend = take_opened_device(open_mixer_device(c.library));
        EXPECT_EQ(backend->name(), "silent");
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines().front().level, platform::log::Level::warning);
        EXPECT_TRUE(log.lines().front().text.starts_with(c.reason)) << log.lines().front().text;
        EXPECT_TRUE(backend->start(1, tone(0.05), {}, seconds_now())) << "voices keep their clocks silently";
    }
}
