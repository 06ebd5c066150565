/*
 * Turns a held pointer or a tenth step into a volume, with both ways ending in `set`. `set`
 * clamps, redraws and then hands the value to `write`, while `on_start` only reads and draws.
 */
#include "career/volume_slider.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/engine.hpp"
#include "platform/engine/object.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rect.hpp"
#include "platform/ui/text_label.hpp"

void VolumeSlider::on_start() {
    value_ = read ? std::clamp(read(), 0.0f, 1.0f) : 1.0f;
    show();
}

void VolumeSlider::on_frame() {
    if (!track || !track->held) return;
    const platform::ui::Rect rect = platform::ui::canvas_rect(object());
    // A track without width would make the division below meaningless.
    if (rect.width <= 0.0f) return;
    const float x = engine().service<platform::input::Input>().pointer().x;
    const float at = std::clamp((x - rect.x) / rect.width, 0.0f, 1.0f);
    // A pointer held still causes no further writes.
    if (std::abs(at - value_) > 0.001f) set(at);
}

// From 0.44, one step up rounds 5.4 to 5 and gives 0.5.
void VolumeSlider::step(int tenths) { set(std::round(value_ / step_size + static_cast<float>(tenths)) * step_size); }

void VolumeSlider::set(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    show();
    if (write) write(value_);
}

void VolumeSlider::show() {
    if (fill) fill->set_fill(value_);
    if (percent) percent->text = std::to_string(static_cast<int>(std::lround(value_ * 100.0f))) + "%";
}
