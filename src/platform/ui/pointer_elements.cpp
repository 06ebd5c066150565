#include "platform/ui/pointer_elements.hpp"

#include <algorithm>

#include "platform/ui/canvas_walk.hpp"
#include "platform/ui/controls.hpp"

namespace platform::ui {

std::vector<PointerElement> pointer_elements(engine::Engine& engine) {
    std::vector<PointerElement> elements;
    walk_canvas(engine, [&](engine::Object& o, const Rect& rect) {
        if (takes_pointer(o)) elements.push_back({&o, rect});
    });
    return elements;
}

engine::Object* topmost_at(const std::vector<PointerElement>& elements, engine::Vec2 point) {
    const auto top = std::find_if(elements.rbegin(), elements.rend(), [&](const PointerElement& e) { return e.rect.contains(point); });
    return top == elements.rend() ? nullptr : top->object;
}

bool seen_on_top(engine::Engine& engine, const engine::Object& object) {
    if (!object.active()) return false;
    for (const engine::Object* o = topmost_at(pointer_elements(engine), canvas_rect(object).center()); o; o = o->parent()) {
        if (o == &object) return true;
    }
    return false;
}

}  // namespace platform::ui
