#pragma once

namespace platform::engine {
class Object;
}
namespace platform::render {
class Camera;
}

namespace netstop {

/// Half the width of the object's drawn bounds: its own sprite's size times its world scale,
/// as the upright box around the turned sprite; without a sprite of its own, the widest of its
/// children's. 0 when nothing is drawn.
float drawn_half_width(const platform::engine::Object& object);

/// How far from x = 0 something `half_width` wide may stand and stay fully on the field: the
/// world x of the portrait canvas's right edge through the camera (the field, in either
/// orientation), less the half-width (never below 0).
/// 0 without a camera.
float screen_reach(const platform::render::Camera* cam, float half_width);

}  // namespace netstop
