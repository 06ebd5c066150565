#include "platform/audio/clip_maker.hpp"

#include "platform/audio/background_thread.hpp"

namespace platform::audio {

ClipOnTheWay make_clip_in_background(Clip (*make)()) {
    return std::async(std::launch::async, [make] {
               give_way_to_the_game();
               return std::make_shared<const Clip>(make());
           })
        .share();
}

}  // namespace platform::audio
