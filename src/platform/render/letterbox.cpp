/*
 * Fits the canvas into the window and maps pointer positions back onto it.
 */
#include "platform/render/letterbox.hpp"

#include <algorithm>


namespace platform::render {

Letterbox Letterbox::fit(engine::Vec2 window_size, engine::Vec2 drawable_size, engine::Vec2 canvas_size) {
    Letterbox box;
    // The default scale of 1 stays, so window_to_canvas does not divide by zero.
    if (drawable_size.x <= 0.0f || drawable_size.y <= 0.0f) return box;
    // A 500×1000 canvas in a 1000×1000 area gets min(2, 1) = 1, leaving bars of 250 on each side.
    box.scale = std::min(drawable_size.x / canvas_size.x, drawable_size.y / canvas_size.y);
    box.offset_x = (drawable_size.x - canvas_size.x * box.scale) / 2.0f;
    box.offset_y = (drawable_size.y - canvas_size.y * box.scale) / 2.0f;
    box.window_to_drawable = window_size.x > 0.0f ? drawable_size.x / window_size.x : 1.0f;
    return box;
}

engine::Vec2 Letterbox::window_to_canvas(engine::Vec2 window) const {
    return {(window.x * window_to_drawable - offset_x) / scale, (window.y * window_to_drawable - offset_y) / scale};
}

}  // namespace platform::render
