/*
 * Puts text on the system clipboard through SDL; a failure is logged with SDL's reason and returns
 * false.
 */
#include <SDL.h>

#include "platform/log/log.hpp"
#include "platform/services/share.hpp"

namespace platform::services {

bool copy_to_clipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    log::warning("The text could not be copied: {}", SDL_GetError());
    return false;
}

}  // namespace platform::services
