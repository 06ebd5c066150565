/*
 * Checks the game's synthesized sounds: their shape and level, that they come out the same each
 * time, and when they are made. A recipe both states a clip's length and makes its samples. While
 * the backend is silent, clips carry just the stated length; with the mixer backend on SDL's dummy
 * driver they get real samples, some of them made in the background. The later tests follow the
 * music, which is handed out after its first bar and filled in while it can already play, and
 * which can be told to stop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "art/music.hpp"
#include "art/sound_effects.hpp"
#include "art/sounds.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/backend.hpp"
#include "platform/audio/clips.hpp"
#include "platform/log/log.hpp"
#include "support/harness.hpp"

using platform::audio::Clip;

namespace {

// The rows stand in the same order as `art::sound_recipes()`, because the tests below match the
// two by index.
struct Expected {
    std::string_view name;
    double shortest;  ///< seconds
    double longest;
    int channels;
};
constexpr Expected expected[] = {
    {"save", 0.2, 0.6, 1},    {"goal", 2.0, 4.0, 1},  {"post", 0.8, 2.0, 1},    {"coin", 0.15, 0.5, 1},
    {"purchase", 0.8, 2.0, 1}, {"click", 0.02, 0.1, 1}, {"fanfare", 1.2, 3.0, 1}, {"music", 20.0, 30.0, 2},
};

/// Samples as fractions of full scale, one channel.
std::vector<double> channel(const Clip& clip, int which) {
    std::vector<double> out;
    // Samples of the channels are interleaved, so channel 1 of a stereo clip is samples 1, 3, 5
    // and so on.
    for (std::size_t i = static_cast<std::size_t>(which); i < clip.samples.size(); i += static_cast<std::size_t>(clip.channels)) {
        // Maps -32768 to exactly -1 and 32767 to just under 1.
        out.push_back(clip.samples[i] / 32768.0);
    }
    return out;
}

double mean(const std::vector<double>& x) {
    double sum = 0.0;
    // A wave centred on silence averages close to zero; what is left over is its DC offset.
    for (double v : x) sum += v;
    return sum / static_cast<double>(x.size());
}

double peak(const std::vector<double>& x) {
    double p = 0.0;
    for (double v : x) p = std::max(p, std::abs(v));
    return p;
}

/// The root mean square of the step from one sample to the next.
double typical_step(const std::vector<double>& x) {
    double sum = 0.0;
    for (std::size_t i = 1; i < x.size(); ++i) sum += (x[i] - x[i - 1]) * (x[i] - x[i - 1]);
    // There is one step fewer than there are samples, so `x` needs at least two.
    return std::sqrt(sum / static_cast<double>(x.size() - 1));
}

}  // namespace

TEST(Sounds, EveryRecipeIsListedOnce) {
    const auto recipes = art::sound_recipes();
    // Must stop the test on a mismatch, since the loop below indexes `expected` by the recipes'
    // count.
    ASSERT_EQ(recipes.size(), std::size(expected));
    for (std::size_t i = 0; i < recipes.size(); ++i) EXPECT_EQ(recipes[i].name, expected[i].name);
}

TEST(Sounds, AreCleanAndLevelled) {
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Expected& e = expected[i];
        SCOPED_TRACE(std::string(e.name));
        const Clip clip = art::sound_recipes()[i].make({});
        EXPECT_EQ(clip.name, e.name);
        EXPECT_EQ(clip.sample_rate, 48000);
        EXPECT_EQ(clip.channels, e.channels);
        EXPECT_GE(clip.duration(), e.shortest);
        EXPECT_LE(clip.duration(), e.longest);
        for (int c = 0; c < clip.channels; ++c) {
            const std::vector<double> x = channel(clip, c);
            EXPECT_GE(peak(x), 0.5) << "loud enough";
            EXPECT_LE(peak(x), 0.95) << "headroom left";
            EXPECT_LT(std::abs(mean(x)), 0.002) << "no DC offset";
            // The music loops, so it need not begin or end in silence. What matters is the seam:
            // the jump from its last sample to its first may be at most four times the usual step,
            // or a click would be heard. The other sounds play once and must start and end at
            // silence for the same reason.
            if (e.name == "music") {
                // The end runs into the start like any two neighbouring samples.
                EXPECT_LT(std::abs(x.front() - x.back()), 4.0 * typical_step(x));
            } else {
                EXPECT_LT(std::abs(x.front()), 0.001) << "starts from silence";
                EXPECT_LT(std::abs(x.back()), 0.001) << "fades to silence";
            }
        }
    }
}

TEST(Sounds, AreTheSameEveryTime) {
    for (const art::SoundRecipe& recipe : art::sound_recipes()) {
        SCOPED_TRACE(std::string(recipe.name));
        EXPECT_TRUE(recipe.make({}).samples == recipe.make({}).samples);
    }
}

TEST(Sounds, AreMadeOnceAndFoundByName) {
    test_support::Harness h;
    const auto save = art::sound("save");
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->name, "save");
    // Compares the pointers, not the contents: the second request must return the very same clip.
    EXPECT_EQ(art::sound("save"), save) << "kept, not made again";
    EXPECT_EQ(art::sound("whistle"), nullptr);
    EXPECT_TRUE(h.log.contains(platform::log::Level::error, "There is no sound named \"whistle\""));
}

TEST(Sounds, EveryRecipeStatesTheLengthItMakes) {
    for (const art::SoundRecipe& recipe : art::sound_recipes()) {
        SCOPED_TRACE(std::string(recipe.name));
        const Clip clip = recipe.make({});
        // The stated length stands in for the samples while nothing is heard, so a wrong one would
        // make a silent sound end at another moment than the heard one.
        EXPECT_EQ(clip.frames(), recipe.frames);
        EXPECT_EQ(clip.channels, recipe.channels);
    }
}

TEST(Sounds, WhereNothingIsHeardNoneIsMadeYetEachLastsItsLength) {
    test_support::Harness h;  // the silent backend
    for (const art::SoundRecipe& recipe : art::sound_recipes()) {
        SCOPED_TRACE(std::string(recipe.name));
        const auto stated = art::sound(recipe.name);
        ASSERT_NE(stated, nullptr);
        EXPECT_FALSE(stated->has_samples()) << "not synthesized";
        EXPECT_EQ(stated->name, recipe.name);
        EXPECT_EQ(stated->frames(), recipe.frames);
        EXPECT_EQ(stated->channels, recipe.channels);
        EXPECT_EQ(art::sound(recipe.name), stated) << "kept";
    }
    // The save (0.4 s) plays on the silent backend for as long as the heard one would, 24 frames.
    platform::audio::AudioSource* save = nullptr;
    // The source is created inside the screen's builder, so its address is passed out through the
    // captured pointer.
    h.fixture([&](platform::engine::Screen& s) { save = &s.add("Keeper").add<platform::audio::AudioSource>(art::sound("save")); });
    save->play();
    // Twenty frames fall short of the 24 that 0.4 s takes at 60 frames a second, and the ten after
    // them go past it.
    h.frames(20);
    EXPECT_TRUE(save->is_playing());
    h.frames(10);
    EXPECT_FALSE(save->is_playing()) << "ended with its stated length";
}

TEST(Sounds, WhereNothingIsHeardTheMusicLoopsWithoutBeingMade) {
    test_support::Harness h;  // the silent backend
    const platform::audio::ClipOnTheWay music = art::sound_in_background("music");
    ASSERT_TRUE(music.valid());
    // A wait of zero just asks for the status, so this passes only if the clip was there as soon
    // as the call returned.
    ASSERT_EQ(music.wait_for(std::chrono::seconds(0)), std::future_status::ready) << "nothing to wait for";
    EXPECT_FALSE(music.get()->has_samples());
    EXPECT_EQ(music.get()->frames(), art::music_loop_frames);
    platform::audio::AudioSource* source = nullptr;
    h.fixture([&](platform::engine::Screen& s) { source = &s.add("MusicPlayer").add<platform::audio::AudioSource>(music, true); });
    source->play();
    h.frames(120);
    EXPECT_TRUE(source->is_playing()) << "the loop plays on, silently, without its samples";
}

TEST(Sounds, OnceHeardAClipStatedBeforeIsMadeAndAStatedOneNeverSounds) {
    test_support::Harness h;
    // The driver is chosen before the mixer backend is made, so that the backend opens the dummy
    // device and the test needs no sound card.
    test_support::AudioDriver driver("dummy");
    auto& audio = platform::audio::Audio::of(h.engine);
    // Asked for while the harness is still silent, so this clip has a length and no samples. It
    // stays that way after the backend changes; asking again by name gives one that can be heard.
    const auto stated = art::sound("click");
    ASSERT_FALSE(stated->has_samples());
    audio.use_backend(platform::audio::make_mixer_backend());
    ASSERT_TRUE(audio.audible()) << "no dummy device";
    // A voice id of 0 means that nothing was started.
    EXPECT_EQ(audio.start(stated, {}), 0u) << "a length is nothing to play";
    const auto heard = art::sound("click");
    ASSERT_NE(heard, nullptr);
    EXPECT_TRUE(heard->has_samples());
    EXPECT_EQ(heard->frames(), stated->frames());
    EXPECT_NE(audio.start(heard, {}), 0u);
}

/// FNV-1a over the clip's 16-bit samples.
std::uint64_t checksum(const Clip& clip) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (std::int16_t sample : clip.samples) {
        // The cast to 16 bits keeps a negative sample from spreading its sign over the upper bits:
        // -1 is mixed in as 0xFFFF. A whole sample is taken per step, not a byte, so the result
        // compares only with sums made by this function.
        hash ^= static_cast<std::uint16_t>(sample);
        hash *= 0x100000001b3u;
    }
    return hash;
}

TEST(Sounds, TheMusicWrittenInPiecesIsTheLoopComposedWhole) {
    const Clip music = art::music_loop({});
    // The loop as it came out when it was composed whole, before it was written a piece at a time.
    EXPECT_EQ(checksum(music), 0x84ee90592d1f73d2u);
    // The level fixed in advance is the whole loop's: its peak at 0.8 of full scale, no DC offset.
    int loudest = 0;
    for (std::int16_t sample : music.samples) loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    // 0.8 * 32768 is 26214.4, kept as the whole number 26214.
    EXPECT_EQ(loudest, 26214);
    // On either side the average must be less than half of one 16-bit step away from zero.
    for (int side = 0; side < 2; ++side) EXPECT_LT(std::abs(mean(channel(music, side))), 0.5 / 32768.0);
}

TEST(Sounds, TheMusicIsHandedOutAfterItsFirstBarAndWrittenOnInPlayingOrder) {
    // The loop is written in sixteen equal bars.
    const std::size_t bar = art::music_loop_frames / 16;
    std::shared_ptr<const Clip> handed;
    std::size_t ready_then = 0;
    art::music_loop_in_pieces({}, [&](std::shared_ptr<const Clip> clip) {
        ASSERT_FALSE(handed) << "handed out once";
        handed = clip;
        // Read inside the callback, because the count goes on growing as later bars are written;
        // by the time the call returns the clip is whole.
        ready_then = clip->frames_ready();
    });
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(ready_then, bar);
    EXPECT_EQ(handed->frames(), art::music_loop_frames) << "allocated whole from the start";
    EXPECT_TRUE(handed->whole());
    EXPECT_TRUE(handed->samples == art::music_loop({}).samples);
}

TEST(Sounds, TheMusicAskedToStopWhileItIsWrittenStopsAfterTheBarItWrites) {
    std::stop_source stop;
    std::shared_ptr<const Clip> handed;
    art::music_loop_in_pieces(stop.get_token(), [&](std::shared_ptr<const Clip> clip) {
        handed = clip;
        // The request comes from within the hand-over, when the first bar is done and the second
        // not yet begun, so exactly one bar must remain.
        stop.request_stop();
    });
    ASSERT_NE(handed, nullptr);
    const std::size_t bar = art::music_loop_frames / 16;
    EXPECT_EQ(handed->frames_ready(), bar) << "no more written";
    const Clip whole = art::music_loop({});
    // A bar is counted in frames and a stereo frame holds two samples, hence 2 * bar. The part
    // that was written must equal the start of the whole loop.
    EXPECT_TRUE(std::equal(whole.samples.begin(), whole.samples.begin() + 2 * bar, handed->samples.begin()));

    std::stop_source before;
    before.request_stop();
    // The callback runs even when the stop came first. `handed` held a clip with samples until
    // now, so finding none proves that it was replaced.
    art::music_loop_in_pieces(before.get_token(), [&](std::shared_ptr<const Clip> clip) { handed = clip; });
    EXPECT_FALSE(handed->has_samples()) << "asked before its first bar, given up";
}

TEST(Sounds, TheMusicAskedToStopGivesUpWithoutSamples) {
    std::stop_source stop;
    stop.request_stop();
    const Clip given_up = art::music_loop(stop.get_token());
    EXPECT_EQ(given_up.name, "music");
    EXPECT_FALSE(given_up.has_samples());
}

TEST(Sounds, AClipThatEndsIsMadeWhenItStartsSoItsLengthCounts) {
    test_support::Harness h;
    auto& audio = platform::audio::Audio::of(h.engine);
    const platform::audio::ClipOnTheWay later =
        std::async(std::launch::deferred, [] { return std::make_shared<const Clip>(art::effects::menu_click()); }).share();
    const platform::audio::VoiceId click = audio.start(later, {});
    ASSERT_NE(click, 0u);
    // On a deferred task that has not run, `wait_for` would answer `deferred`; `ready` shows that
    // starting the voice made the clip.
    EXPECT_EQ(later.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(audio.state(click), platform::audio::VoiceState::playing);
    // Thirty frames are half a second, well beyond the 0.1 s that a click may last.
    h.frames(30);
    EXPECT_EQ(audio.state(click), platform::audio::VoiceState::stopped) << "ended with its clip";
}

TEST(Sounds, WhereHeardNoneIsMadeBeforeTheFirstFrameIsShownThenTheMusicAndEveryOther) {
    test_support::Harness h;
    test_support::AudioDriver driver("dummy");
    auto& audio = platform::audio::Audio::of(h.engine);
    audio.use_backend(platform::audio::make_mixer_backend());
    ASSERT_TRUE(audio.audible()) << "no dummy device";
    const platform::audio::ClipOnTheWay music = art::sound_in_background("music");
    ASSERT_TRUE(music.valid());
    // Made at once, the loop takes a fraction of this.
    EXPECT_EQ(music.wait_for(std::chrono::seconds(3)), std::future_status::timeout) << "nothing made before a frame is shown";
    h.frames(2);
    // `get` waits until the clip is handed out, which the frames just run have made possible.
    ASSERT_TRUE(music.get()->has_samples());
    EXPECT_NE(music.get()->written, nullptr) << "handed out to play while it is written";
    for (const art::SoundRecipe& recipe : art::sound_recipes()) {
        SCOPED_TRACE(std::string(recipe.name));
        const platform::audio::ClipOnTheWay coming = art::sound_in_background(recipe.name);
        const auto clip = coming.get();
        EXPECT_TRUE(clip->has_samples());
        // The same pointer has to come back, so a sound made in the background is not made again
        // when asked for by name.
        EXPECT_EQ(art::sound(recipe.name), clip) << "made in the background once, kept";
    }
}

TEST(Sounds, TheGameEndingBeforeItsFirstFrameGivesUpTheClipsPromised) {
    // Declared outside the block so that the future outlives the harness, whose end is what this
    // test is about.
    platform::audio::ClipOnTheWay music;
    {
        test_support::Harness h;
        test_support::AudioDriver driver("dummy");
        platform::audio::Audio::of(h.engine).use_backend(platform::audio::make_mixer_backend());
        ASSERT_TRUE(platform::audio::Audio::of(h.engine).audible()) << "no dummy device";
        music = art::sound_in_background("music");
    }
    // If the promise were dropped with the game, `get` would throw a broken promise error. It
    // returns a clip that still has its name and channels but no samples, so a caller has to check
    // `has_samples`.
    const auto given_up = music.get();  // no broken promise
    EXPECT_EQ(given_up->name, "music");
    EXPECT_EQ(given_up->channels, 2);
    EXPECT_FALSE(given_up->has_samples());
}
