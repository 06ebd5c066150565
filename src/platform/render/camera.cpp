#include "platform/render/camera.hpp"

#include "platform/engine/engine.hpp"
#include "platform/ui/layout_rect.hpp"

namespace platform::render {

using engine::Vec2;
using engine::Vec3;

float Camera::pixels_per_unit() const { return ui::canvas_height / (2.0f * size); }

Vec3 Camera::screen_to_world(Vec2 screen) const {
    const Vec3 centre = object().world_position();
    const float ppu = pixels_per_unit();
    return {centre.x + (screen.x - ui::canvas_width / 2.0f) / ppu, centre.y - (screen.y - ui::canvas_height / 2.0f) / ppu, centre.z};
}

Vec2 Camera::world_to_screen(Vec3 world) const {
    const Vec3 centre = object().world_position();
    const float ppu = pixels_per_unit();
    return {ui::canvas_width / 2.0f + (world.x - centre.x) * ppu, ui::canvas_height / 2.0f - (world.y - centre.y) * ppu};
}

Ray Camera::screen_point_to_ray(Vec2 screen) const { return {screen_to_world(screen), {0.0f, 0.0f, 1.0f}}; }

namespace {
/// The first active camera under `object` in hierarchy order; with `tagged`, only one whose
/// object is tagged "MainCamera".
Camera* find_camera(const engine::Object& object, bool tagged) {
    if (!object.active()) return nullptr;
    if (auto* camera = object.get<Camera>(); camera && (!tagged || object.tag() == "MainCamera")) return camera;
    for (const auto& child : object.children()) {
        if (Camera* camera = find_camera(*child, tagged)) return camera;
    }
    return nullptr;
}
}  // namespace

Camera* Camera::main(const engine::Engine& engine) {
    // Looked up each time it is asked for (the screen may change), without allocating.
    for (const bool tagged : {true, false}) {
        if (const engine::Screen* screen = engine.screen()) {
            if (Camera* camera = find_camera(screen->root(), tagged)) return camera;
        }
        if (Camera* camera = find_camera(engine.persistent().root(), tagged)) return camera;
    }
    return nullptr;
}

}  // namespace platform::render
