/*
 * Chooses between canvas and world by looking for a layout rectangle up the parent chain.
 */
#include "platform/ui/touch_point.hpp"

#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/layout_rect.hpp"

namespace platform::ui {

std::optional<engine::Vec2> touch_point(const engine::Engine& engine, const engine::Object& object) {
    for (const engine::Object* o = &object; o; o = o->parent()) {
        // The ancestor only settles the choice; the centre is still that of the object's own
        // canvas rectangle.
        if (o->get<LayoutRect>()) return canvas_rect(object).center();
    }
    const auto* camera = render::Camera::main(engine);
    if (!camera) return std::nullopt;
    return camera->world_to_screen(object.world_position());
}

}  // namespace platform::ui
