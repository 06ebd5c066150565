/*
 * Counts down in real time and derives the shown number from the time left. Starting, stopping and
 * holding each set both the time left and the held flag, then refresh the label.
 */
#include "match/countdown.hpp"

#include <cmath>
#include <string>

#include "platform/engine/engine.hpp"
#include "platform/ui/text_label.hpp"

namespace netstop {

void Countdown::start() {
    held_ = false;
    left_ = static_cast<float>(from) * beat;
    shown_.forget();
    show();
}

void Countdown::stop() {
    held_ = false;
    left_ = 0.0f;
    show();
}

void Countdown::hold() {
    held_ = true;
    // With no time left the label hides, while the held flag alone keeps running() true.
    left_ = 0.0f;
    show();
}

void Countdown::on_frame() {
    if (left_ <= 0.0f) return;
    left_ -= engine().time().unscaled_delta;
    show();
}

void Countdown::show() {
    if (!label) return;
    label->object().set_active(left_ > 0.0f);
    if (left_ <= 0.0f) return;
    // 2.4 s to go on beats of 0.8 s shows "3", just under 0.8 s shows "1".
    const int number = static_cast<int>(std::ceil(left_ / beat));
    if (shown_.changed_to(number)) label->text = std::to_string(number);
}

}  // namespace netstop
