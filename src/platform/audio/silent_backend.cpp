/*
 * Keeps voices as clocks in a map keyed by id and sends nothing to a device. Nothing runs between
 * calls: the caller passes the time in, and a voice's end is noticed only when a later call checks
 * its clock. Pausing, resuming, pitch changes and queries go through `live`, which drops an ended
 * voice, while `start` sweeps the whole map.
 */
#include <unordered_map>

#include "platform/audio/backend.hpp"
#include "platform/audio/voice_clock.hpp"

namespace platform::audio {
namespace {

/// Plays nothing, but each voice runs on a clock exactly as long as the mixer would play it,
/// so the game sees the same playing, paused and stopped states.
class SilentBackend final : public Backend {
public:
    std::string_view name() const override { return "silent"; }
    bool audible() const override { return false; }

    bool start(VoiceId id, const std::shared_ptr<const Clip>& clip, const VoiceStart& how, double now) override {
        // Ended voices stay in the map until a call checks them, so they are cleared before the
        // count; otherwise they would use up `max_voices` and a new voice would be refused.
        std::erase_if(voices_, [now](const auto& entry) { return entry.second.clock.ended(now); });
        if (voices_.size() >= static_cast<std::size_t>(max_voices)) return false;
        voices_.insert_or_assign(id, Voice{VoiceClock(clip->duration(), how, now), how.volume});
        return true;
    }
    void stop(VoiceId id) override { voices_.erase(id); }
    void pause(VoiceId id, double now) override {
        if (Voice* v = live(id, now)) v->clock.pause(now);
    }
    void resume(VoiceId id, double now) override {
        if (Voice* v = live(id, now)) v->clock.resume(now);
    }
    void set_pitch(VoiceId id, float pitch, double now) override {
        if (Voice* v = live(id, now)) v->clock.set_pitch(pitch, now);
    }
    void set_volume(VoiceId id, float volume) override {
        // No time is given here, so an ended voice may still be found; its new volume is not
        // reported, since `gain` checks the clock first.
        if (auto it = voices_.find(id); it != voices_.end()) it->second.volume = volume;
    }
    VoiceState state(VoiceId id, double now) override {
        const Voice* v = live(id, now);
        if (!v) return VoiceState::stopped;
        return v->clock.paused() ? VoiceState::paused : VoiceState::playing;
    }
    // Voices keep their own volume and `gain` combines the two when asked, so a change here also
    // reaches voices already started.
    void set_master_volume(float volume) override { master_ = volume; }
    float gain(VoiceId id, double now) override {
        const Voice* v = live(id, now);
        return v ? effective_gain(master_, v->volume) : 0.0f;
    }

private:
    struct Voice {
        VoiceClock clock;
        float volume;
    };

    /// The voice while it sounds; an ended one is forgotten.
    Voice* live(VoiceId id, double now) {
        auto it = voices_.find(id);
        if (it == voices_.end()) return nullptr;
        // A paused clock stands still, so a voice paused before its end stays in the map however
        // long the pause lasts.
        if (it->second.clock.ended(now)) {
            voices_.erase(it);
            return nullptr;
        }
        return &it->second;
    }

    std::unordered_map<VoiceId, Voice> voices_;
    float master_ = 1.0f;
};

}  // namespace

std::unique_ptr<Backend> make_silent_backend() { return std::make_unique<SilentBackend>(); }

}  // namespace platform::audio
