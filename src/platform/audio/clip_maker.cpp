#include "platform/audio/clip_maker.hpp"

#include <sys/resource.h>
#include <unistd.h>

namespace platform::audio {

namespace {
/// The nicest a thread can be: it runs on what the others leave of the CPU.
constexpr int lowest_priority = 19;
}  // namespace

ClipOnTheWay make_clip_in_background(Clip (*make)()) {
    return std::async(std::launch::async, [make] {
               // On Linux a nice value set by thread id applies to that thread only (and to any
               // thread it starts: making a clip starts none).
               setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), lowest_priority);
               return std::make_shared<const Clip>(make());
           })
        .share();
}

}  // namespace platform::audio
