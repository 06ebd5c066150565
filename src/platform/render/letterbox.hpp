#pragma once

#include "platform/engine/math.hpp"

namespace platform::render {

/// Where the canvas sits in the window: the largest rectangle of the canvas's aspect
/// that fits the drawable area, centred, with bars on the other sides. Drawing happens in
/// drawable pixels (which a hi-DPI screen makes larger than window coordinates), so the canvas
/// is drawn at full resolution; pointer events arrive in window coordinates.
struct Letterbox {
    float scale = 1.0f;    ///< drawable pixels per canvas pixel
    float offset_x = 0.0f; ///< drawable pixels left of the canvas
    float offset_y = 0.0f; ///< drawable pixels above the canvas
    float window_to_drawable = 1.0f;

    static Letterbox fit(engine::Vec2 window_size, engine::Vec2 drawable_size, engine::Vec2 canvas_size);

    /// A point in window coordinates as a canvas point (outside the canvas on the bars).
    engine::Vec2 window_to_canvas(engine::Vec2 window) const;
    /// A canvas point in drawable pixels.
    engine::Vec2 canvas_to_drawable(engine::Vec2 canvas) const { return {offset_x + canvas.x * scale, offset_y + canvas.y * scale}; }
};

}  // namespace platform::render
