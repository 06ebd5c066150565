#pragma once

#include <vector>

#include "platform/ui/layout_rect.hpp"

namespace platform::engine {
class Engine;
class Object;
}  // namespace platform::engine

namespace platform::ui {

/// An element that stops the pointer, with its canvas rectangle.
struct PointerElement {
    engine::Object* object = nullptr;
    Rect rect;
};

/// Every element that stops the pointer (see `takes_pointer`), in drawing order: later ones lie on top.
std::vector<PointerElement> pointer_elements(engine::Engine& engine);

/// The topmost of `elements` at `point`, or null.
engine::Object* topmost_at(const std::vector<PointerElement>& elements, engine::Vec2 point);

/// True when nothing lies over the centre of `object`'s rectangle: the topmost element there is
/// the object or one of its own (a dialog or an ad put over it hides it).
bool seen_on_top(engine::Engine& engine, const engine::Object& object);

}  // namespace platform::ui
