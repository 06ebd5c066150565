#include <chrono>
#include <future>
#include <unordered_map>

#include "platform/audio/backend.hpp"
#include "platform/audio/mixer_device.hpp"
#include "platform/audio/mixer_library.hpp"
#include "platform/loader/background.hpp"

namespace platform::audio {
namespace {

/// Answers at once while the audio device opens on a thread of its own: until the device is
/// there, voices run on the silent backend's clocks. The first call that carries the time after
/// the device answered takes it over; looping voices still going then start on it (from their
/// beginning: nothing of them was heard), one-shots are dropped. The thread hands its result
/// over through the future, so the mixer is only ever used on the game's thread after that.
class OpeningBackend final : public Backend {
public:
    /// The opening keeps its thread's usual priority: the threads SDL starts from it (the one
    /// that feeds the device) take that priority, and must not starve.
    explicit OpeningBackend(std::function<OpenedDevice()> open)
        : opening_(loader::on_a_thread(std::move(open))) {}
    /// The future's end waits for a device still opening; a device opened but never taken
    /// closes with it.
    ~OpeningBackend() override = default;
    OpeningBackend(const OpeningBackend&) = delete;
    OpeningBackend& operator=(const OpeningBackend&) = delete;

    std::string_view name() const override { return current_->name(); }
    /// Heard once the device answers, unless it never opens.
    bool audible() const override { return opening_.valid() || current_->audible(); }

    bool start(VoiceId id, const std::shared_ptr<const Clip>& clip, const VoiceStart& how, double now) override {
        if (!current(now).start(id, clip, how, now)) return false;
        if (opening_.valid() && how.loop) loops_.insert_or_assign(id, Loop{clip, how});
        return true;
    }
    void stop(VoiceId id) override {
        current_->stop(id);
        loops_.erase(id);
    }
    void pause(VoiceId id, double now) override { current(now).pause(id, now); }
    void resume(VoiceId id, double now) override { current(now).resume(id, now); }
    void set_pitch(VoiceId id, float pitch, double now) override {
        current(now).set_pitch(id, pitch, now);
        if (auto it = loops_.find(id); it != loops_.end()) it->second.how.pitch = pitch;
    }
    void set_volume(VoiceId id, float volume) override {
        current_->set_volume(id, volume);
        if (auto it = loops_.find(id); it != loops_.end()) it->second.how.volume = volume;
    }
    VoiceState state(VoiceId id, double now) override { return current(now).state(id, now); }
    void set_master_volume(float volume) override {
        master_ = volume;
        current_->set_master_volume(volume);
    }
    float gain(VoiceId id, double now) override { return current(now).gain(id, now); }

private:
    struct Loop {
        std::shared_ptr<const Clip> clip;
        VoiceStart how;
    };

    /// Where voices play now, after taking over the device if it has just answered.
    Backend& current(double now) {
        if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) take_over(now);
        return *current_;
    }

    void take_over(double now) {
        std::unique_ptr<Backend> device = take_opened_device(opening_.get());
        device->set_master_volume(master_);
        for (const auto& [id, loop] : loops_) {
            const VoiceState state = current_->state(id, now);
            if (state == VoiceState::stopped || !device->start(id, loop.clip, loop.how, now)) continue;
            if (state == VoiceState::paused) device->pause(id, now);
        }
        loops_.clear();
        current_ = std::move(device);
    }

    std::unique_ptr<Backend> current_ = make_silent_backend();
    std::unordered_map<VoiceId, Loop> loops_;  ///< looping voices started before the device answered
    float master_ = 1.0f;
    std::future<OpenedDevice> opening_;  ///< valid until the device is taken over
};

}  // namespace

std::unique_ptr<Backend> open_device_in_background(std::function<OpenedDevice()> open) {
    return std::make_unique<OpeningBackend>(std::move(open));
}

std::unique_ptr<Backend> open_mixer_in_background() {
    return open_device_in_background([] { return open_mixer_device(mixer_library_file); });
}

}  // namespace platform::audio
