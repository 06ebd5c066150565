/*
 * Checks the conversion of a clip into the 16-bit stereo samples the device takes. Rendering
 * brings a clip to the device's rate, channel count and pitch, a second step cuts the result to
 * start at an offset, and a predicate tells when rendering can be skipped. Small ramps serve as
 * input because their values show which input frame an output came from.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/audio/device_pcm.hpp"

using namespace platform::audio;

namespace {

// The values count samples, not frames, so the two sides of a stereo frame differ by 10. Beyond
// 3276 samples they no longer fit 16 bits, which does not matter to the tests that check just the
// length.
Clip ramp(int sample_rate, int channels, int frames) {
    Clip clip{.name = "ramp", .sample_rate = sample_rate, .channels = channels};
    for (int i = 0; i < frames * channels; ++i) clip.samples.push_back(static_cast<std::int16_t>(i * 10));
    return clip;
}

}  // namespace

TEST(DevicePcm, AMonoClipAtTheDeviceRateIsCopiedToBothSides) {
    const Clip clip = ramp(device_rate, 1, 4);
    EXPECT_EQ(render_for_device(clip, 1.0f, false), (std::vector<std::int16_t>{0, 0, 10, 10, 20, 20, 30, 30}));
}

// The length is input frames * device rate / clip rate / pitch: 4800 * 48000 / 44100 is 5224.49,
// rounded up to 5225.
TEST(DevicePcm, PitchAndRateChangeTheLength) {
    struct Case {
        int rate;
        int channels;
        float pitch;
        std::size_t frames;  ///< of 4800 input frames
    };
    for (const Case c : {Case{48000, 1, 2.0f, 2400}, Case{48000, 2, 0.5f, 9600}, Case{24000, 1, 1.0f, 9600}, Case{44100, 2, 1.0f, 5225}}) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " channels, pitch " << c.pitch);
        const auto out = render_for_device(ramp(c.rate, c.channels, 4800), c.pitch, false);
        EXPECT_EQ(out.size(), c.frames * device_channels);
    }
}

TEST(DevicePcm, ASlowedRampStaysARamp) {
    // Interpolating between samples of a straight line gives points on it.
    const auto out = render_for_device(ramp(device_rate, 1, 100), 0.5f, false);
    // At half pitch, output frame 100 lies at input frame 50, whose value is 500, or 5 per output
    // frame. The first 4 and the last 20 of the 200 frames are left out, and `frame * 2` picks the
    // left side.
    for (std::size_t frame = 4; frame < 180; ++frame) EXPECT_NEAR(out[frame * 2], static_cast<double>(frame) * 5.0, 1.0) << frame;
}

// The offset is a fraction of the length, so 0.5 of four frames starts at the third. A loop
// appends the skipped part, while a single play drops it.
TEST(DevicePcm, FromAnOffsetALoopWrapsRound) {
    const std::vector<std::int16_t> frames{1, 1, 2, 2, 3, 3, 4, 4};
    EXPECT_EQ(from_offset(frames, 0.5, true), (std::vector<std::int16_t>{3, 3, 4, 4, 1, 1, 2, 2}));
    EXPECT_EQ(from_offset(frames, 0.5, false), (std::vector<std::int16_t>{3, 3, 4, 4}));
    EXPECT_TRUE(from_offset(frames, 1.0, false).empty());
}

TEST(DevicePcm, OnlyAStereoClipAtTheDeviceRateAndPitchOnePlaysAsItIs) {
    struct Case {
        int rate;
        int channels;
        float pitch;
        bool as_is;
    };
    for (const Case c : {Case{48000, 2, 1.0f, true}, Case{48000, 1, 1.0f, false}, Case{44100, 2, 1.0f, false},
                         Case{48000, 2, 1.5f, false}}) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " channels, pitch " << c.pitch);
        const Clip clip = ramp(c.rate, c.channels, 480);
        EXPECT_EQ(plays_as_is(clip, c.pitch), c.as_is);
        // Where it plays as it is, rendering it would only copy it, in a looping voice too.
        if (c.as_is) {
            EXPECT_EQ(render_for_device(clip, c.pitch, true), clip.samples);
        }
    }
    const Clip stated{.name = "stated", .sample_rate = device_rate, .channels = device_channels, .stated_frames = 480};
    EXPECT_FALSE(plays_as_is(stated, 1.0f)) << "a length without samples plays nothing";
}
