#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>

#include "platform/loader/shared_library.hpp"

namespace platform::audio {

/// The file the game opens SDL2_mixer from: loaded on the device's opening thread, it and what
/// it pulls in (decoders, synthesizers) are off the way to the first frame.
inline constexpr const char* mixer_library_file = "libSDL2_mixer-2.0.so.0";

/// The SDL2_mixer functions the mixer backend calls, from the library opened at run time.
struct MixerLibrary {
    explicit MixerLibrary(const std::string& file) : library(file) {}

    loader::SharedLibrary library;
    decltype(&Mix_OpenAudioDevice) open_audio_device = nullptr;
    decltype(&Mix_CloseAudio) close_audio = nullptr;
    decltype(&Mix_AllocateChannels) allocate_channels = nullptr;
    decltype(&Mix_QuickLoad_RAW) quick_load_raw = nullptr;
    decltype(&Mix_FreeChunk) free_chunk = nullptr;
    decltype(&Mix_PlayChannel) play_channel = nullptr;
    decltype(&Mix_HaltChannel) halt_channel = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;
    decltype(&Mix_Paused) paused = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_HookMusic) hook_music = nullptr;
};

/// SDL2_mixer from that file with every function the backend calls, or nullptr and the reason
/// in `problem`.
std::unique_ptr<const MixerLibrary> load_mixer_library(const std::string& file, std::string& problem);

}  // namespace platform::audio
