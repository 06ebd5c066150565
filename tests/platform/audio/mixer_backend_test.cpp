/*
 * Checks the audible side of the audio code: ClipStream, which reads a clip while it is still
 * being written, and the backend built on SDL2_mixer. The stream tests pull frames directly and
 * compare them one by one. The backend tests open SDL's dummy device, which plays in real time, so
 * they sleep or poll and pass the current time to each query. The last test makes opening fail and
 * expects a silent backend in its place.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/audio/audio.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/backend.hpp"
#include "platform/audio/clip_stream.hpp"
#include "platform/audio/clips.hpp"
#include "platform/audio/mixer_device.hpp"
#include "platform/audio/mixer_library.hpp"
#include "platform/log/log.hpp"
#include "support/harness.hpp"

using namespace platform::audio;
using test_support::AudioDriver;
using test_support::tone;

namespace {

// A steady clock, so a change of the system time cannot upset the waits or the times handed to the
// backend.
double seconds_now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Waits (in real time, the mixer's) until the voice is in that state; false if it is not
/// within a generous limit.
bool becomes(Backend& backend, VoiceId id, VoiceState wanted) {
    const double give_up = seconds_now() + 5.0;
    // The state is polled because the device plays at its own pace; the 5 s limit turns a voice
    // that hangs into a failed test.
    while (backend.state(id, seconds_now()) != wanted) {
        if (seconds_now() > give_up) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

/// A stereo clip of `frames` frames at the device rate, of which only `written` are written and
/// counted: frame i holds i on the left and -i on the right; the frames beyond hold a value no
/// written frame has, so that reading one shows.
struct ClipBeingWritten {
    explicit ClipBeingWritten(std::size_t frames, std::size_t written) {
        auto made = std::make_shared<Clip>(Clip{.name = "music", .channels = 2});
        made->samples.assign(2 * frames, 30000);
        // The clip shares this counter, so frames announced later reach a stream that already
        // holds the clip. `count` has its initial value before the constructor's body runs.
        made->written = count;
        clip = made;
        // Taken while the clip can still be modified, since `clip` gives const access. The samples
        // are not resized afterwards, so the pointer stays good.
        samples = made->samples.data();
        write_up_to(written);
    }
    void write_up_to(std::size_t frames) {
        // Continues at the current count, so frames already announced are not touched again while
        // a reader may be using them.
        for (std::size_t i = count->load(); i < frames; ++i) {
            samples[2 * i] = static_cast<std::int16_t>(i);
            samples[2 * i + 1] = static_cast<std::int16_t>(-static_cast<int>(i));
        }
        // Stored after the samples and with release order, so a reader that loads the count with
        // acquire order also sees the frames it covers.
        count->store(frames, std::memory_order_release);
    }

    std::shared_ptr<std::atomic<std::size_t>> count = std::make_shared<std::atomic<std::size_t>>(0);
    std::shared_ptr<const Clip> clip;
    std::int16_t* samples;
};

/// The left side of `frames` frames read from the stream.
std::vector<int> left_read(ClipStream& stream, std::size_t frames) {
    // The filler shows up a frame that read() leaves untouched, because 12345 on both sides fails
    // the mirror check below; silence passes as 0 and 0.
    std::vector<std::int16_t> out(2 * frames, 12345);
    stream.read(out.data(), frames);
    std::vector<int> left;
    for (std::size_t i = 0; i < frames; ++i) {
        EXPECT_EQ(out[2 * i + 1], -out[2 * i]) << "the right side at " << i;
        left.push_back(out[2 * i]);
    }
    return left;
}

// The end is excluded: counting(0, 3) gives 0, 1, 2.
std::vector<int> counting(int from, int to) {
    std::vector<int> values;
    for (int i = from; i < to; ++i) values.push_back(i);
    return values;
}

std::vector<int> joined(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

// Reading 600 frames with 400 written gives those 400 and then 200 of silence, and the position
// stays at 400. The next 700 are the 600 remaining frames and 100 from the start again.
TEST(ClipStream, NeverReadsAFrameNotYetWrittenAndGoesOnOnceItIs) {
    ClipBeingWritten music(1000, 400);
    ClipStream stream(music.clip, {.loop = true});
    EXPECT_EQ(left_read(stream, 600), joined(counting(0, 400), std::vector<int>(200, 0))) << "silence where the writing is ahead";
    music.write_up_to(1000);
    EXPECT_EQ(left_read(stream, 700), joined(counting(400, 1000), counting(0, 100))) << "from where it waited, then round the loop";
}

// One position runs through the whole test. Three frames at pitch 2 move it to 6, the pause leaves
// it there, and four at pitch 0.5 take it to 8. The 991 frames after that stop one short of the
// end, so the stream has not ended until frame 999 is read.
TEST(ClipStream, PausesScalesAndChangesPitch) {
    ClipBeingWritten music(1000, 1000);
    ClipStream stream(music.clip, {.pitch = 2.0f, .volume = 1.0f});
    EXPECT_EQ(left_read(stream, 3), (std::vector<int>{0, 2, 4}));
    stream.set_paused(true);
    EXPECT_EQ(left_read(stream, 3), std::vector<int>(3, 0));
    stream.set_paused(false);
    stream.set_pitch(0.5f);
    stream.set_gain(0.5f);
    EXPECT_EQ(left_read(stream, 4), (std::vector<int>{3, 3, 4, 4})) << "6, 6.5, 7 and 7.5 halved, to the nearest";
    stream.set_pitch(1.0f);
    stream.set_gain(1.0f);
    EXPECT_EQ(left_read(stream, 991), counting(8, 999));
    EXPECT_FALSE(stream.ended());
    EXPECT_EQ(left_read(stream, 3), (std::vector<int>{999, 0, 0})) << "a clip that does not loop ends";
    EXPECT_TRUE(stream.ended());
}

TEST(MixerBackend, PlaysAClipStillBeingWrittenAndControlsIt) {
    platform::log::Log log({.to_stderr = false, .capture = true});
    // Set before the backend opens its device. Being declared first, the log and the driver
    // setting also outlast the backend.
    AudioDriver driver("dummy");
    const auto backend = make_mixer_backend();
    ASSERT_EQ(backend->name(), "mixer");
    // One second of music with a tenth written, so the 200 ms sleep below carries the voice past
    // the written part.
    ClipBeingWritten music(48000, 4800);
    ASSERT_FALSE(music.clip->whole());
    ASSERT_TRUE(backend->start(1, music.clip, {.loop = true, .volume = 0.5f}, seconds_now()));
    ASSERT_TRUE(backend->start(2, tone(1.0), {}, seconds_now())) << "the other voices still play on channels";
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // past the frames written
    EXPECT_EQ(backend->state(1, seconds_now()), VoiceState::playing) << "waits for the writing";
    EXPECT_NEAR(backend->gain(1, seconds_now()), 0.5f, 1e-6f);
    backend->pause(1, seconds_now());
    EXPECT_EQ(backend->state(1, seconds_now()), VoiceState::paused);
    backend->resume(1, seconds_now());
    backend->set_pitch(1, 1.5f, seconds_now());
    EXPECT_EQ(backend->state(1, seconds_now()), VoiceState::playing);
    // The gain follows from both volumes: 0.5 * 0.5 = 0.25, and with the voice's own volume at 1
    // it is 0.5.
    backend->set_master_volume(0.5f);
    EXPECT_NEAR(backend->gain(1, seconds_now()), 0.25f, 1e-6f);
    backend->set_volume(1, 1.0f);
    EXPECT_NEAR(backend->gain(1, seconds_now()), 0.5f, 1e-6f);
    // The rest is written while the device may be reading the clip, which the release store in
    // write_up_to allows for.
    music.write_up_to(48000);
    backend->stop(1);
    EXPECT_EQ(backend->state(1, seconds_now()), VoiceState::stopped);
    EXPECT_FLOAT_EQ(backend->gain(1, seconds_now()), 0.0f);
    EXPECT_EQ(backend->state(2, seconds_now()), VoiceState::playing);
}

// SDL's "dummy" driver is a real output device that plays into nothing, at real speed.
TEST(MixerBackend, PlaysOnTheDummyDevice) {
    platform::log::Log log({.to_stderr = false, .capture = true});
    AudioDriver driver("dummy");
    const auto backend = make_mixer_backend();
    ASSERT_EQ(backend->name(), "mixer") << (log.lines().empty() ? "" : log.lines().front().text);

    const auto clip = tone(0.05);
    ASSERT_TRUE(backend->start(1, tone(1.0), {.volume = 0.5f}, seconds_now()));
    EXPECT_EQ(backend->state(1, seconds_now()), VoiceState::playing);
    // SDL2_mixer keeps channel volumes as whole numbers from 0 to 128, so the gain is exact to one
    // such step.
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
    // Declared before the harness, so the setting is still in place when the harness and its audio
    // are torn down.
    AudioDriver driver("dummy");
    test_support::Harness h;
    Audio& audio = Audio::of(h.engine);
    // Set before the switch, which relies on the new backend taking over the master volume.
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

// The voices loop because a 0.1 s clip could otherwise end during the test and free its channel
// unasked.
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
    // The old id must still read as stopped, even though a newer voice may now be using its
    // channel.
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
        // Opening and taking the device are called separately here so that the test can name the
        // library to load.
        const auto backend = take_opened_device(open_mixer_device(c.library));
        EXPECT_EQ(backend->name(), "silent");
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines().front().level, platform::log::Level::warning);
        // Only the start of the message is compared, as what follows may depend on the system.
        EXPECT_TRUE(log.lines().front().text.starts_with(c.reason)) << log.lines().front().text;
        EXPECT_TRUE(backend->start(1, tone(0.05), {}, seconds_now())) << "voices keep their clocks silently";
    }
}
