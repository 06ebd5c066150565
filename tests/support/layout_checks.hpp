#pragma once

#include <functional>

#include "platform/engine/object.hpp"
#include "platform/ui/layout_rect.hpp"

// What the layout tests of the screens look at: every object of a screen and whether one canvas
// rectangle lies inside or over another.
namespace test_support {

inline void each_object(const platform::engine::Object& object, const std::function<void(const platform::engine::Object&)>& visit) {
    visit(object);
    for (const auto& child : object.children()) each_object(*child, visit);
}

inline bool inside(const platform::ui::Rect& inner, const platform::ui::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

inline bool overlap(const platform::ui::Rect& a, const platform::ui::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// The frame the settings' credits scroll through, when the object is one of their lines: they
/// run past it upwards and downwards by design, behind the bands that hide them.
inline const platform::engine::Object* credits_frame(const platform::engine::Object& object) {
    for (const platform::engine::Object* up = &object; up; up = up->parent()) {
        if (up->name() == "Créditos") return up->parent();
    }
    return nullptr;
}

}  // namespace test_support
