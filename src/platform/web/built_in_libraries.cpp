// The page loads no shared libraries: SDL_image and SDL2_mixer, which the desktop opens at run
// time, are linked into it, and "opening" one finds its functions here by name. Any other
// library (libcurl: the page asks through the browser's fetch) is missing.
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/mixer_library.hpp"
#include "platform/loader/shared_library.hpp"
#include "platform/render/image_library.hpp"

namespace platform::loader {
namespace {

using Function = std::pair<std::string_view, void*>;

struct BuiltIn {
    std::string_view file;
    std::vector<Function> functions;
};

template <class F>
Function named(std::string_view name, F* function) {
    return {name, reinterpret_cast<void*>(function)};
}

const BuiltIn& image() {
    static const BuiltIn library{render::image_library_file,
                                 {named("IMG_Load", &IMG_Load), named("IMG_LoadPNG_RW", &IMG_LoadPNG_RW),
                                  named("IMG_LoadJPG_RW", &IMG_LoadJPG_RW), named("IMG_SavePNG_RW", &IMG_SavePNG_RW)}};
    return library;
}

const BuiltIn& mixer() {
    static const BuiltIn library{
        audio::mixer_library_file,
        {named("Mix_OpenAudioDevice", &Mix_OpenAudioDevice), named("Mix_CloseAudio", &Mix_CloseAudio),
         named("Mix_AllocateChannels", &Mix_AllocateChannels), named("Mix_QuickLoad_RAW", &Mix_QuickLoad_RAW),
         named("Mix_FreeChunk", &Mix_FreeChunk), named("Mix_PlayChannel", &Mix_PlayChannel),
         named("Mix_HaltChannel", &Mix_HaltChannel), named("Mix_Volume", &Mix_Volume), named("Mix_Pause", &Mix_Pause),
         named("Mix_Resume", &Mix_Resume), named("Mix_Paused", &Mix_Paused), named("Mix_Playing", &Mix_Playing)}};
    return library;
}

}  // namespace

SharedLibrary::SharedLibrary(const std::string& file) {
    for (const BuiltIn* library : {&image(), &mixer()}) {
        if (library->file == file) handle_ = const_cast<BuiltIn*>(library);
    }
    if (!handle_) problem_ = file + " is not part of the page";
}

void* SharedLibrary::address(const char* name) {
    if (!handle_) return nullptr;
    for (const auto& [function_name, function] : static_cast<const BuiltIn*>(handle_)->functions) {
        if (function_name == name) return function;
    }
    problem_ = std::string(name) + " is not part of the page";
    return nullptr;
}

}  // namespace platform::loader
