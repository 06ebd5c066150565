#include "platform/loader/background.hpp"

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

namespace platform::loader {

namespace {
/// The nicest a thread can be.
constexpr int lowest_priority = 19;
}  // namespace

void give_way() { setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), lowest_priority); }

void forget_sdl_thread_state() { SDL_TLSCleanup(); }

}  // namespace platform::loader
