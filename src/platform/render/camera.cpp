/*
 * Converts between canvas pixels and world units around the camera object's position, and picks
 * the camera in use. Both conversions share the scale from pixels_per_unit and mirror each other,
 * so a change to one needs the matching change in the other. They ignore the view offset.
 */
#include "platform/render/camera.hpp"

#include "platform/engine/engine.hpp"

namespace platform::render {

using engine::Vec2;
using engine::Vec3;

// The full height spans twice `size`: 1000 canvas pixels at size 5 give 100 pixels per unit. A
// size of zero would divide by zero.
float Camera::pixels_per_unit() const { return object().engine().canvas_size().y / (2.0f * size); }

float Camera::portrait_half_width() const {
    const Vec2 portrait = engine::canvas_size(engine::Orientation::portrait);
    return size * portrait.x / portrait.y;
}

Vec3 Camera::screen_to_world(Vec2 screen) const {
    const Vec3 centre = object().world_position();
    const Vec2 canvas = object().engine().canvas_size();
    const float ppu = pixels_per_unit();
    // Subtracting the y term turns canvas y, which grows downwards, into world y, which grows
    // upwards.
    return {centre.x + (screen.x - canvas.x / 2.0f) / ppu, centre.y - (screen.y - canvas.y / 2.0f) / ppu, centre.z};
}

Vec2 Camera::world_to_screen(Vec3 world) const {
    const Vec3 centre = object().world_position();
    const Vec2 canvas = object().engine().canvas_size();
    const float ppu = pixels_per_unit();
    return {canvas.x / 2.0f + (world.x - centre.x) * ppu, canvas.y / 2.0f - (world.y - centre.y) * ppu};
}

Ray Camera::screen_point_to_ray(Vec2 screen) const { return {screen_to_world(screen), {0.0f, 0.0f, 1.0f}}; }

Camera* Camera::main(const engine::Engine& engine) {
    // The engine's kept list is in hierarchy order, the screen's objects before the persistent
    // ones: the first camera tagged "MainCamera", else the first camera.
    const std::vector<Camera*>& cameras = engine.active_components<Camera>();
    for (Camera* camera : cameras) {
        if (camera->object().tag() == "MainCamera") return camera;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace platform::render
