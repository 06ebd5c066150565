#include <SDL.h>

#include <array>
#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <unordered_map>

#include "platform/audio/backend.hpp"
#include "platform/audio/clip_stream.hpp"
#include "platform/audio/device_pcm.hpp"
#include "platform/audio/mixer_device.hpp"
#include "platform/audio/mixer_library.hpp"
#include "platform/audio/voice_clock.hpp"
#include "platform/log/log.hpp"

namespace platform::audio {
namespace {

/// Device frames and the mixer chunk that plays them in place (the chunk does not own them):
/// frames of its own, or those of a clip already in the device's format, shared with it.
class Sound {
public:
    Sound(const MixerLibrary& mix, std::vector<std::int16_t> pcm) : mix_(mix), owned_(std::move(pcm)) { load(owned_); }
    Sound(const MixerLibrary& mix, std::shared_ptr<const Clip> clip) : mix_(mix), shared_(std::move(clip)) { load(shared_->samples); }
    ~Sound() { mix_.free_chunk(chunk_); }
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    Mix_Chunk* chunk() const { return chunk_; }
    std::span<const std::int16_t> pcm() const { return shared_ ? std::span(shared_->samples) : std::span(owned_); }

private:
    void load(const std::vector<std::int16_t>& pcm) {
        // The mixer only reads the frames it is given.
        chunk_ = mix_.quick_load_raw(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(pcm.data())),
                                     static_cast<Uint32>(pcm.size() * sizeof(std::int16_t)));
    }

    const MixerLibrary& mix_;
    std::vector<std::int16_t> owned_;
    std::shared_ptr<const Clip> shared_;
    Mix_Chunk* chunk_ = nullptr;
};

int mixer_volume(float gain) { return static_cast<int>(gain * MIX_MAX_VOLUME + 0.5f); }

/// The mixer's music hook: the device's buffer filled from a clip stream.
void feed_stream(void* stream, Uint8* out, int bytes) {
    static_cast<ClipStream*>(stream)->read(reinterpret_cast<std::int16_t*>(out), static_cast<std::size_t>(bytes) / (device_channels * sizeof(std::int16_t)));
}

/// Plays voices on SDL2_mixer channels. Each clip is rendered for the device once per pitch
/// and kept; a pitch change while playing continues from the same point of the clip. A clip
/// still being written (the music, from its first piece on) plays through the mixer's music
/// hook instead, which reads only the frames written; it has to be in the output's format, and
/// one such voice plays at a time, a new one taking the place of the last.
class MixerBackend final : public Backend {
public:
    /// Takes over the device opened through the library.
    explicit MixerBackend(std::unique_ptr<const MixerLibrary> mix) : mix_(std::move(mix)) { mix_->allocate_channels(max_voices); }
    ~MixerBackend() override {
        stop_streamed();
        mix_->halt_channel(-1);
        voices_.clear();
        rendered_.clear();
        mix_->close_audio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    std::string_view name() const override { return "mixer"; }

    bool start(VoiceId id, const std::shared_ptr<const Clip>& clip, const VoiceStart& how, double now) override {
        if (!clip->whole()) return plays_as_is(*clip, 1.0f) && start_streamed(id, clip, how);
        const int channel = free_channel();
        if (channel < 0) return false;
        mix_->volume(channel, mixer_volume(effective_gain(master_, how.volume)));
        if (mix_->play_channel(channel, rendered(clip, how.pitch, how.loop).chunk(), how.loop ? -1 : 0) < 0) return false;
        owner_[static_cast<std::size_t>(channel)] = id;
        voices_.insert_or_assign(id, Voice{.clip = clip,
                                           .channel = channel,
                                           .clock = VoiceClock(clip->duration(), how, now),
                                           .volume = how.volume,
                                           .loop = how.loop,
                                           .pitch = playable_pitch(how.pitch)});
        return true;
    }
    void stop(VoiceId id) override {
        if (streamed(id)) return stop_streamed();
        if (Voice* v = live(id)) mix_->halt_channel(v->channel);
        voices_.erase(id);
    }
    void pause(VoiceId id, double now) override {
        if (Streamed* s = streamed(id)) return s->stream->set_paused(true);
        Voice* v = live(id);
        if (!v) return;
        v->clock.pause(now);
        // SDL_mixer marks a paused channel with the tick count, so a pause within the first
        // millisecond after SDL started (tick 0) would not take.
        while (SDL_GetTicks() == 0) SDL_Delay(1);
        mix_->pause(v->channel);
    }
    void resume(VoiceId id, double now) override {
        if (Streamed* s = streamed(id)) return s->stream->set_paused(false);
        Voice* v = live(id);
        if (!v || !v->clock.paused()) return;
        v->clock.resume(now);
        if (v->pitch_changed) {
            replay(*v, now);
        } else {
            mix_->resume(v->channel);
        }
    }
    void set_pitch(VoiceId id, float pitch, double now) override {
        if (Streamed* s = streamed(id)) return s->stream->set_pitch(playable_pitch(pitch));
        Voice* v = live(id);
        if (!v || playable_pitch(pitch) == v->pitch) return;
        v->clock.set_pitch(pitch, now);
        v->pitch = playable_pitch(pitch);
        // A paused channel keeps its place; it takes the new pitch when it resumes.
        if (v->clock.paused()) {
            v->pitch_changed = true;
        } else {
            replay(*v, now);
        }
    }
    void set_volume(VoiceId id, float volume) override {
        if (Streamed* s = streamed(id)) {
            s->volume = volume;
            return s->stream->set_gain(effective_gain(master_, volume));
        }
        Voice* v = live(id);
        if (!v) return;
        v->volume = volume;
        mix_->volume(v->channel, mixer_volume(effective_gain(master_, volume)));
    }
    VoiceState state(VoiceId id, double) override {
        if (const Streamed* s = streamed(id)) return s->stream->paused() ? VoiceState::paused : VoiceState::playing;
        const Voice* v = live(id);
        if (!v) return VoiceState::stopped;
        return mix_->paused(v->channel) ? VoiceState::paused : VoiceState::playing;
    }
    void set_master_volume(float volume) override {
        master_ = volume;
        if (streamed_) streamed_->stream->set_gain(effective_gain(master_, streamed_->volume));
        for (auto& [id, voice] : voices_) mix_->volume(voice.channel, mixer_volume(effective_gain(master_, voice.volume)));
    }
    float gain(VoiceId id, double) override {
        if (const Streamed* s = streamed(id)) return s->stream->gain();
        const Voice* v = live(id);
        return v ? static_cast<float>(mix_->volume(v->channel, -1)) / MIX_MAX_VOLUME : 0.0f;
    }

private:
    struct Voice {
        std::shared_ptr<const Clip> clip;
        int channel;
        VoiceClock clock;
        float volume;
        bool loop;
        std::unique_ptr<Sound> resumed;  ///< frames from a mid-clip restart, owned by this voice
        float pitch = 1.0f;
        bool pitch_changed = false;
    };
    struct Streamed {
        VoiceId id;
        float volume;
        std::unique_ptr<ClipStream> stream;
    };
    using Key = std::tuple<const Clip*, float, bool>;
    struct Rendered {
        std::weak_ptr<const Clip> clip;
        std::unique_ptr<Sound> sound;
    };

    /// The voice while its channel still plays it; a finished one is forgotten.
    Voice* live(VoiceId id) {
        auto it = voices_.find(id);
        if (it == voices_.end()) return nullptr;
        const int channel = it->second.channel;
        if (owner_[static_cast<std::size_t>(channel)] != id || !mix_->playing(channel)) {
            voices_.erase(it);
            return nullptr;
        }
        return &it->second;
    }

    bool start_streamed(VoiceId id, const std::shared_ptr<const Clip>& clip, const VoiceStart& how) {
        stop_streamed();
        auto stream = std::make_unique<ClipStream>(clip, how);
        stream->set_gain(effective_gain(master_, how.volume));
        mix_->hook_music(feed_stream, stream.get());
        streamed_ = Streamed{.id = id, .volume = how.volume, .stream = std::move(stream)};
        return true;
    }

    /// The streamed voice while it plays; one that has ended is let go.
    Streamed* streamed(VoiceId id) {
        if (!streamed_ || streamed_->id != id) return nullptr;
        if (!streamed_->stream->ended()) return &*streamed_;
        stop_streamed();
        return nullptr;
    }

    void stop_streamed() {
        if (!streamed_) return;
        mix_->hook_music(nullptr, nullptr);  // from here on the device no longer reads the stream
        streamed_.reset();
    }

    /// A channel that plays nothing; finished voices are forgotten first, which frees their frames.
    int free_channel() {
        std::erase_if(voices_, [this](const auto& entry) {
            const int channel = entry.second.channel;
            return owner_[static_cast<std::size_t>(channel)] != entry.first || !mix_->playing(channel);
        });
        for (int channel = 0; channel < max_voices; ++channel) {
            if (!mix_->playing(channel)) return channel;
        }
        return -1;
    }

    /// The clip rendered for the device at this pitch, made on first use (the clip itself where
    /// it is in the device's format: the music's loop is held once, not twice). A clip that has gone
    /// (its address taken by a new one) is rendered again; no voice plays it any more, since
    /// voices hold their clip.
    const Sound& rendered(const std::shared_ptr<const Clip>& clip, float pitch, bool loop) {
        Rendered& entry = rendered_[Key{clip.get(), playable_pitch(pitch), loop}];
        if (!entry.sound || entry.clip.lock() != clip) {
            entry.clip = clip;
            entry.sound = plays_as_is(*clip, playable_pitch(pitch))
                              ? std::make_unique<Sound>(*mix_, clip)
                              : std::make_unique<Sound>(*mix_, render_for_device(*clip, playable_pitch(pitch), loop));
        }
        return *entry.sound;
    }

    /// Restarts the voice's channel at its current pitch from where its clock is; a voice with
    /// nothing left to play ends.
    void replay(Voice& v, double now) {
        const double fraction = v.clock.position(now) / v.clip->duration();
        std::vector<std::int16_t> rest = from_offset(rendered(v.clip, v.pitch, v.loop).pcm(), fraction, v.loop);
        mix_->halt_channel(v.channel);  // from here on the mixer no longer reads the old frames
        v.pitch_changed = false;
        if (rest.empty()) {
            v.resumed.reset();
            return;
        }
        v.resumed = std::make_unique<Sound>(*mix_, std::move(rest));
        mix_->play_channel(v.channel, v.resumed->chunk(), v.loop ? -1 : 0);
    }

    std::unique_ptr<const MixerLibrary> mix_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::map<Key, Rendered> rendered_;
    std::array<VoiceId, max_voices> owner_{};
    std::optional<Streamed> streamed_;
    float master_ = 1.0f;
};

}  // namespace

OpenedDevice open_mixer_device(const std::string& library_file) {
    std::string problem;
    auto mix = load_mixer_library(library_file, problem);
    if (!mix) return {.problem = fmt::format("No sound: SDL2_mixer could not be loaded ({})", problem)};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return {.problem = fmt::format("No sound: the audio system did not start ({})", SDL_GetError())};
    }
    if (mix->open_audio_device(device_rate, AUDIO_S16SYS, device_channels, 1024, nullptr, 0) != 0) {
        OpenedDevice failed{.problem = fmt::format("No sound: no audio device could be opened ({})", SDL_GetError())};
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return failed;
    }
    return {.backend = std::make_unique<MixerBackend>(std::move(mix)), .driver = SDL_GetCurrentAudioDriver()};
}

std::unique_ptr<Backend> take_opened_device(OpenedDevice opened) {
    if (!opened.backend) {
        log::warning("{}", opened.problem);
        return make_silent_backend();
    }
    log::debug("Sound through SDL2_mixer on the {} driver", opened.driver);
    return std::move(opened.backend);
}

std::unique_ptr<Backend> make_mixer_backend() { return take_opened_device(open_mixer_device(mixer_library_file)); }

}  // namespace platform::audio
