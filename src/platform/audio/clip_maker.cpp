#include "platform/audio/clip_maker.hpp"

#include "platform/loader/background.hpp"

namespace platform::audio {

ClipOnTheWay make_clip_in_background(Clip (*make)(std::stop_token), std::stop_token stop) {
    // Making a clip starts no thread of its own.
    return loader::in_background([make, stop] { return std::make_shared<const Clip>(make(stop)); }).share();
}

}  // namespace platform::audio
