/*
 * Turns anchored placements into canvas rectangles. canvas_rect climbs to the topmost ancestor,
 * starts there from the canvas, and applies resolve at each level on the way back down. Nothing is
 * cached, so each call reflects the current placements.
 */
#include "platform/ui/layout_rect.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/screen.hpp"

namespace platform::ui {

Rect LayoutRect::resolve(const Rect& parent) const {
    const float left = parent.x + parent.width * anchor_min.x;
    const float top = parent.y + parent.height * anchor_min.y;
    const float right = parent.x + parent.width * anchor_max.x;
    const float bottom = parent.y + parent.height * anchor_max.y;
    // Size is added to the anchor span, so a negative one makes a margin: in a parent 200 wide,
    // anchors 0 and 1 with size -20 and pivot 0.5 give width 180, the pivot at 100 and the left
    // edge at 10.
    const float width = (right - left) + size.x;
    const float height = (bottom - top) + size.y;
    // The pivot sits at the anchors' reference point plus `position`.
    const float pivot_x = left + (right - left) * pivot.x + position.x;
    const float pivot_y = top + (bottom - top) * pivot.y + position.y;
    return {pivot_x - width * pivot.x, pivot_y - height * pivot.y, width, height};
}

Rect canvas_area(const engine::Screen& screen) { return canvas_area(engine::canvas_size(screen.orientation())); }

Rect canvas_rect(const engine::Object& object) {
    // The persistent root lies over whichever screen is current, on its canvas.
    const engine::Screen& screen = object.screen();
    const bool persistent = &screen == &object.engine().persistent();
    const Rect canvas = persistent ? canvas_area(object.engine().canvas_size()) : canvas_area(screen);
    const Rect parent = object.parent() ? canvas_rect(*object.parent()) : canvas;
    const auto* layout = object.get<LayoutRect>();
    return layout ? layout->resolve(parent) : parent;
}

}  // namespace platform::ui
