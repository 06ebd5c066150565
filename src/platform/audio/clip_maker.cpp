#include "platform/audio/clip_maker.hpp"

#include "platform/loader/background.hpp"

namespace platform::audio {

ClipOnTheWay make_clip_in_background(Clip (*make)()) {
    // Making a clip starts no thread of its own.
    return loader::in_background([make] { return std::make_shared<const Clip>(make()); }).share();
}

}  // namespace platform::audio
