#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>
#include <vector>

#include "platform/audio/backend.hpp"
#include "platform/audio/clips.hpp"
#include "platform/audio/mixer_device.hpp"
#include "platform/log/log.hpp"

using namespace platform::audio;
using test_support::AudioDriver;
using test_support::tone;

namespace {

/// The device as the opening hands it over: it plays silently and keeps what it was asked.
class Device final : public Backend {
public:
    struct Start {
        VoiceId id;
        VoiceStart how;
    };
    explicit Device(std::vector<Start>& starts, bool& gone) : starts_(starts), gone_(gone) {}
    ~Device() override { gone_ = true; }

    std::string_view name() const override { return "device"; }
    bool start(VoiceId id, const std::shared_ptr<const Clip>& clip, const VoiceStart& how, double now) override {
        starts_.push_back({id, how});
        return inner_->start(id, clip, how, now);
    }
    void stop(VoiceId id) override { inner_->stop(id); }
    void pause(VoiceId id, double now) override { inner_->pause(id, now); }
    void resume(VoiceId id, double now) override { inner_->resume(id, now); }
    void set_pitch(VoiceId id, float pitch, double now) override { inner_->set_pitch(id, pitch, now); }
    void set_volume(VoiceId id, float volume) override { inner_->set_volume(id, volume); }
    VoiceState state(VoiceId id, double now) override { return inner_->state(id, now); }
    void set_master_volume(float volume) override { inner_->set_master_volume(volume); }
    float gain(VoiceId id, double now) override { return inner_->gain(id, now); }

private:
    std::unique_ptr<Backend> inner_ = make_silent_backend();
    std::vector<Start>& starts_;
    bool& gone_;
};

/// An opening that answers when the test says so.
struct SlowDevice {
    std::promise<void> answer;
    std::vector<Device::Start> starts;  ///< what the device was asked to start (on the test's thread)
    bool gone = false;

    std::function<OpenedDevice()> opening() {
        return [this, answered = answer.get_future().share()] {
            answered.wait();
            return OpenedDevice{.backend = std::make_unique<Device>(starts, gone), .driver = "test"};
        };
    }
};

/// Asks the backend about the voice until it has taken the device over (it does so on a call
/// that carries the time); false if it does not within a generous limit.
bool taken_over(Backend& backend, VoiceId id, std::string_view device) {
    for (int tries = 0; tries < 1000 && backend.name() != device; ++tries) {
        backend.state(id, 0.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return backend.name() == device;
}

}  // namespace

// Nothing waits for the device: voices keep their clocks silently meanwhile; when it answers the
// loops still going move onto it, as they stand, and the one-shots are dropped.
TEST(OpeningBackend, VoicesGoOnWhileTheDeviceOpensAndTheLoopsMoveOntoIt) {
    platform::log::Log log({.to_stderr = false, .capture = true});
    SlowDevice device;
    const auto backend = open_device_in_background(device.opening());
    const auto clip = tone(1.0);

    ASSERT_TRUE(backend->start(1, clip, {.loop = true}, 0.0));  // the music
    ASSERT_TRUE(backend->start(2, clip, {}, 0.0));              // a click
    ASSERT_TRUE(backend->start(3, clip, {.loop = true}, 0.0));
    ASSERT_TRUE(backend->start(4, clip, {.loop = true}, 0.0));
    backend->stop(3);
    backend->pause(4, 0.5);
    backend->set_volume(1, 0.5f);
    backend->set_pitch(1, 2.0f, 0.5);
    backend->set_master_volume(0.25f);
    EXPECT_EQ(backend->state(1, 0.6), VoiceState::playing);
    EXPECT_EQ(backend->state(2, 0.6), VoiceState::playing);
    EXPECT_EQ(backend->state(3, 0.6), VoiceState::stopped);
    EXPECT_EQ(backend->state(4, 0.6), VoiceState::paused);
    EXPECT_FLOAT_EQ(backend->gain(1, 0.6), 0.125f);
    EXPECT_EQ(backend->name(), "silent");

    device.answer.set_value();
    ASSERT_TRUE(taken_over(*backend, 1, "device"));
    ASSERT_EQ(device.starts.size(), 2u) << "the two loops still going, not the click nor the stopped loop";
    EXPECT_EQ(device.starts[0].id + device.starts[1].id, 5u);
    for (const Device::Start& start : device.starts) {
        EXPECT_TRUE(start.how.loop);
        if (start.id == 1) {
            EXPECT_FLOAT_EQ(start.how.volume, 0.5f);
            EXPECT_FLOAT_EQ(start.how.pitch, 2.0f);
        }
    }
    EXPECT_EQ(backend->state(4, 1.0), VoiceState::paused) << "a paused loop stays paused";
    EXPECT_EQ(backend->state(1, 1.0), VoiceState::playing);
    EXPECT_FLOAT_EQ(backend->gain(1, 1.0), 0.125f) << "the device has the master volume";
    EXPECT_TRUE(log.contains(platform::log::Level::debug, "Sound through SDL2_mixer on the test driver"));

    ASSERT_TRUE(backend->start(5, clip, {}, 1.0));
    EXPECT_EQ(device.starts.back().id, 5u) << "from then on voices go straight to the device";
}

// Closing the game while the device still opens waits for the opening, then closes the device
// it gave (the sanitizer build checks that nothing is used after it is gone).
TEST(OpeningBackend, EndingWhileTheDeviceOpensWaitsAndClosesIt) {
    SlowDevice device;
    auto backend = open_device_in_background(device.opening());
    ASSERT_TRUE(backend->start(1, tone(1.0), {.loop = true}, 0.0));
    std::thread late([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        device.answer.set_value();
    });
    backend.reset();
    late.join();
    EXPECT_TRUE(device.gone);
    EXPECT_TRUE(device.starts.empty()) << "nothing was handed to a device that was never taken";
}

// The real opening, on SDL's dummy driver (an output that plays into nothing) and on a driver
// that does not exist: the mixer once it answers, or silence after one warning on the game's
// thread. Closed at once, it lets the next opening have the device.
TEST(OpeningBackend, OpensTheMixerOrStaysSilentWithOneWarning) {
    {
        platform::log::Log log({.to_stderr = false, .capture = true});
        AudioDriver driver("dummy");
        open_mixer_in_background().reset();
        const auto backend = open_mixer_in_background();
        ASSERT_TRUE(backend->start(1, tone(0.05), {.loop = true}, 0.0));
        ASSERT_TRUE(taken_over(*backend, 1, "mixer")) << (log.lines().empty() ? "" : log.lines().back().text);
        EXPECT_EQ(backend->state(1, 0.0), VoiceState::playing) << "the loop went on on the mixer";
    }
    platform::log::Log log({.to_stderr = false, .capture = true});
    AudioDriver driver("no-such-driver");
    const auto backend = open_mixer_in_background();
    for (int tries = 0; tries < 1000 && !log.contains_fragment(platform::log::Level::warning, "No sound:"); ++tries) {
        backend->state(1, 0.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(backend->name(), "silent");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines().front().level, platform::log::Level::warning);
    EXPECT_TRUE(log.lines().front().text.starts_with("No sound:")) << log.lines().front().text;
}
