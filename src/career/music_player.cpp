#include "career/music_player.hpp"

#include "art/sounds.hpp"
#include "career/music_mute_behaviour.hpp"
#include "career/pause_audio_behaviour.hpp"
#include "career/volumes.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/engine.hpp"

namespace career {

namespace {
constexpr const char* player_name = "MusicPlayer";
}

platform::engine::Object& music_player(platform::engine::Engine& engine) {
    auto& persistent = engine.persistent().root();
    if (auto* existing = persistent.child(player_name)) return *existing;
    const platform::engine::Template player{player_name, {}, [](platform::engine::Object& object) {
                                                object.add<platform::audio::AudioSource>(art::sound_in_background("music"), true);
                                                object.add<MusicMuteBehaviour>();
                                                object.add<PauseAudioBehaviour>();
                                            }};
    // Made complete, then attached where it lives for good; the source starts at once when
    // the music is on, and sounds once its clip, made meanwhile, is there.
    auto& made = engine.instantiate(player, &persistent);
    made.set_name(player_name);
    // The player's volumes, stored by the settings, apply from the first screen on.
    made.get<platform::audio::AudioSource>()->set_volume(music_volume(engine));
    platform::audio::Audio::of(engine).set_level(sound_volume(engine));
    return made;
}

}  // namespace career
