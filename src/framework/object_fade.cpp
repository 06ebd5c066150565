/*
 * Works out the position afresh each frame from the game time since the start, so uneven frames do
 * not add up to drift.
 */
#include "framework/object_fade.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/ui/layout_rect.hpp"

namespace game_core {

void objectFade::on_start() {
    startTime = static_cast<float>(engine().time().game_time);
    // A length of 10 at speed 2 takes 5 seconds.
    journeyLength = (endMarker - startMarker).length();
    rect_ = object().get<platform::ui::LayoutRect>();
}

void objectFade::on_frame() {
    // Two equal markers make no journey: the object is where it ends.
    const float f = journeyLength > 0.0f
                        ? std::clamp((static_cast<float>(engine().time().game_time) - startTime) * speed / journeyLength, 0.0f, 1.0f)
                        : 1.0f;
    // Eases both ends: a quarter of the time covers about 0.156 of the way, half the time exactly
    // half.
    const float g = f * f * (3.0f - 2.0f * f);
    place(f >= 1.0f ? endMarker : startMarker + (endMarker - startMarker) * g);
}

void objectFade::place(platform::engine::Vec3 at) {
    if (rect_) {
        rect_->position = {at.x, at.y};
    } else {
        object().placement.position = at;
    }
}

}  // namespace game_core
