#include "platform/ui/layout_rect.hpp"

#include "platform/engine/object.hpp"

namespace platform::ui {

Rect LayoutRect::resolve(const Rect& parent) const {
    const float left = parent.x + parent.width * anchor_min.x;
    const float top = parent.y + parent.height * anchor_min.y;
    const float right = parent.x + parent.width * anchor_max.x;
    const float bottom = parent.y + parent.height * anchor_max.y;
    const float width = (right - left) + size.x;
    const float height = (bottom - top) + size.y;
    // The pivot sits at the anchors' reference point plus `position`.
    const float pivot_x = left + (right - left) * pivot.x + position.x;
    const float pivot_y = top + (bottom - top) * pivot.y + position.y;
    return {pivot_x - width * pivot.x, pivot_y - height * pivot.y, width, height};
}

Rect canvas_rect(const engine::Object& object) {
    const Rect parent = object.parent() ? canvas_rect(*object.parent()) : Rect{0.0f, 0.0f, canvas_width, canvas_height};
    const auto* layout = object.get<LayoutRect>();
    return layout ? layout->resolve(parent) : parent;
}

}  // namespace platform::ui
