#include "platform/log/library_messages.hpp"

#include <SDL.h>

#include <cstdarg>
#include <cstdio>

#include "platform/log/log.hpp"

namespace platform::log {
namespace {

void sdl_message(void*, int category, SDL_LogPriority priority, const char* message) {
    const Level level = priority >= SDL_LOG_PRIORITY_ERROR ? Level::error
                        : priority == SDL_LOG_PRIORITY_WARN ? Level::warning
                                                            : Level::debug;
    write(level, fmt::format("SDL ({}): {}", category, message));
}

/// ALSA's error handler: a printf-style message about `function` at `file`:`line`.
void alsa_message(const char* file, int line, const char* function, int, const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    debug("ALSA: {} ({}:{}, {})", text, file ? file : "?", line, function ? function : "?");
}

/// ALSA prints to stderr unless given a handler. SDL loads libasound at run time, so the same
/// library is opened here, kept open for the program's life (the handler lives in it), and the
/// handler set; without libasound there is nothing to quiet.
void quiet_alsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    if (!alsa) return;
    if (const auto set_handler = reinterpret_cast<SetHandler>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler"))) {
        set_handler(&alsa_message);
    }
}

}  // namespace

void route_library_messages(bool verbose) {
    SDL_LogSetAllPriority(verbose ? SDL_LOG_PRIORITY_DEBUG : SDL_LOG_PRIORITY_WARN);
    SDL_LogSetOutputFunction(&sdl_message, nullptr);
    quiet_alsa();
}

}  // namespace platform::log
