#pragma once

#include "platform/engine/engine.hpp"
#include "platform/ui/layout_rect.hpp"

namespace platform::ui {

namespace detail {
template <typename Visit>
void walk(engine::Object& object, const Rect& parent, Visit& visit) {
    if (!object.active()) return;
    const auto* layout = object.get<LayoutRect>();
    const Rect rect = layout ? layout->resolve(parent) : parent;
    visit(object, rect);
    for (const auto& child : object.children()) walk(*child, rect, visit);
}
}  // namespace detail

/// Visits every active object of the current screen, then of the persistent root, in layout
/// (drawing) order, with its rectangle on the current canvas: later visits lie on top of earlier ones.
template <typename Visit>
void walk_canvas(engine::Engine& engine, Visit&& visit) {
    const Rect canvas = canvas_area(engine.canvas_size());
    if (engine::Screen* screen = engine.screen()) detail::walk(screen->root(), canvas, visit);
    detail::walk(engine.persistent().root(), canvas, visit);
}

}  // namespace platform::ui
