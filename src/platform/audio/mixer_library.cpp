/*
 * Fills a table of SDL2_mixer function pointers by name from a library opened at run time, and
 * hands it out only once all of them are found.
 */
#include "platform/audio/mixer_library.hpp"

namespace platform::audio {

std::unique_ptr<const MixerLibrary> load_mixer_library(const std::string& file, std::string& problem) {
    auto mixer = std::make_unique<MixerLibrary>(file);
    auto& l = mixer->library;
    // The chain stops at the first name not found, leaving the later pointers null, so a partly
    // filled table is never returned.
    const bool complete = l.find("Mix_OpenAudioDevice", mixer->open_audio_device) && l.find("Mix_CloseAudio", mixer->close_audio) &&
                          l.find("Mix_AllocateChannels", mixer->allocate_channels) &&
                          l.find("Mix_QuickLoad_RAW", mixer->quick_load_raw) && l.find("Mix_FreeChunk", mixer->free_chunk) &&
                          l.find("Mix_PlayChannel", mixer->play_channel) && l.find("Mix_HaltChannel", mixer->halt_channel) &&
                          l.find("Mix_Volume", mixer->volume) && l.find("Mix_Pause", mixer->pause) &&
                          l.find("Mix_Resume", mixer->resume) && l.find("Mix_Paused", mixer->paused) &&
                          l.find("Mix_Playing", mixer->playing) && l.find("Mix_HookMusic", mixer->hook_music);
    if (!complete) {
        // Taken before the return destroys `mixer`, which holds the library `l` refers to.
        problem = l.problem();
        return nullptr;
    }
    return mixer;
}

}  // namespace platform::audio
