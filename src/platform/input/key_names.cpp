/*
 * Turns a key name into SDL's own spelling by looking up its keycode and naming that back.
 */
#include "platform/input/key_names.hpp"

#include <SDL.h>

namespace platform::input {

std::optional<std::string> key_name(std::string_view name) {
    const SDL_Keycode key = SDL_GetKeyFromName(std::string(name).c_str());
    if (key == SDLK_UNKNOWN) return std::nullopt;
    return std::string(SDL_GetKeyName(key));
}

}  // namespace platform::input
