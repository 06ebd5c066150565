/*
 * Works out a fade's alpha on demand from its end points, start time and duration, so nothing has
 * to be updated each frame.
 */
#include "platform/ui/image.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"

namespace platform::ui {

double Image::clock() const {
    const auto& time = engine().time();
    return real_time_ ? time.real_time : time.game_time;
}

float Image::fade_alpha() const {
    if (seconds_ <= 0.0f) return to_;
    const float t = std::clamp(static_cast<float>((clock() - started_) / seconds_), 0.0f, 1.0f);
    return from_ + (to_ - from_) * t;
}

void Image::set_fade_alpha(float alpha) {
    from_ = to_ = std::clamp(alpha, 0.0f, 1.0f);
    seconds_ = 0.0f;
}

void Image::cross_fade_alpha(float target, float seconds, bool ignore_time_scale) {
    // Read before the fields it depends on change: a fade interrupted at 0.4 goes on from 0.4.
    from_ = fade_alpha();
    to_ = std::clamp(target, 0.0f, 1.0f);
    real_time_ = ignore_time_scale;
    started_ = clock();
    seconds_ = seconds;
}

}  // namespace platform::ui
