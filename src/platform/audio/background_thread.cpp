#include "platform/audio/background_thread.hpp"

#include <sys/resource.h>
#include <unistd.h>

namespace platform::audio {

namespace {
/// The nicest a thread can be.
constexpr int lowest_priority = 19;
}  // namespace

void give_way_to_the_game() {
    // On Linux a nice value set by thread id applies to that thread only.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), lowest_priority);
}

}  // namespace platform::audio
