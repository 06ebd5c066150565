/*
 * Turns mouse presses and touches into "OnTouchBegan" messages on the objects under them. The base
 * class finds a camera at start and passes screen points to the derived class's test each frame,
 * with counts choosing the touch phases that qualify. Each test overwrites hit, so after several
 * points in one frame only the last result remains.
 */
#include "framework/touch_systems.hpp"

#include "platform/engine/engine.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/camera.hpp"

namespace game_core {

using platform::input::TouchPhase;

void TouchSystem::on_start() {
    // A camera assigned beforehand is kept; without one, on_frame does nothing.
    if (!cam) cam = platform::render::Camera::main(engine());
}

void TouchSystem::on_frame() {
    if (!cam) return;
    const auto& input = engine().service<platform::input::Input>();
    if (input.primary_pressed()) test(input.pointer());
    for (const auto& touch : input.touches()) {
        if (counts(touch.phase)) test(touch.position);
    }
}

bool TouchSystem2D::counts(TouchPhase phase) const { return phase == TouchPhase::began; }

void TouchSystem2D::test(platform::engine::Vec2 screen) {
    const platform::engine::Vec3 world = cam->screen_to_world(screen);
    // Cleared before the lookup, so a miss leaves no result from an earlier test.
    hit.reset();
    auto* collider = platform::physics::World::of(engine()).collider_at({world.x, world.y}, touchInputMask);
    if (!collider) return;
    hit = platform::physics::RayHit{.collider = collider, .object = &collider->object(), .point = {world.x, world.y, 0.0f}};
    // TouchBehaviour::on_message reacts only when the std::any holds exactly a Vec3.
    hit->object->send_message("OnTouchBegan", std::any(hit->point));
}

bool TouchSystem3D::counts(TouchPhase phase) const {
    return phase == TouchPhase::began || phase == TouchPhase::stationary;
}

void TouchSystem3D::test(platform::engine::Vec2 screen) {
    const platform::render::Ray ray = cam->screen_point_to_ray(screen);
    hit = platform::physics::World::of(engine()).ray_cast(ray.origin, ray.direction, touchInputMask);
    if (hit && hit->object) hit->object->send_message("OnTouchBegan", std::any(hit->point));
}

}  // namespace game_core
