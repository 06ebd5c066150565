/*
 * Opens a library and looks up functions through SDL, copying the error text at once because SDL's
 * next error overwrites it.
 */
#include "platform/loader/shared_library.hpp"

#include <SDL.h>

namespace platform::loader {

SharedLibrary::SharedLibrary(const std::string& file) : handle_(SDL_LoadObject(file.c_str())) {
    if (!handle_) problem_ = SDL_GetError();
}

void* SharedLibrary::address(const char* name) {
    if (!handle_) return nullptr;
    void* found = SDL_LoadFunction(handle_, name);
    if (!found) problem_ = SDL_GetError();
    return found;
}

}  // namespace platform::loader
