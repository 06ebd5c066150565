#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

namespace platform::engine {
class Object;
class Screen;
}

namespace platform::ui {

/// A rectangle in canvas pixels, y down from the top.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    engine::Vec2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    bool contains(engine::Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Places its object's interface element inside the parent's rectangle (or the canvas). Anchors
/// are fractions of the parent (0,0 top-left, 1,1 bottom-right); with equal anchors the element
/// has `size`, otherwise it stretches between them and `size` is added. `position` moves the
/// pivot from the anchor point.
class LayoutRect final : public engine::Component {
public:
    LayoutRect() = default;
    LayoutRect(engine::Vec2 anchor_min_, engine::Vec2 anchor_max_, engine::Vec2 pivot_, engine::Vec2 size_, engine::Vec2 position_)
        : anchor_min(anchor_min_), anchor_max(anchor_max_), pivot(pivot_), size(size_), position(position_) {}
    /// Copies the placement only, so `add<LayoutRect>(LayoutRect::at(...))` works.
    LayoutRect(const LayoutRect& other)
        : Component(),
          anchor_min(other.anchor_min),
          anchor_max(other.anchor_max),
          pivot(other.pivot),
          size(other.size),
          position(other.position) {}

    engine::Vec2 anchor_min{0.5f, 0.5f};
    engine::Vec2 anchor_max{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 size{100.0f, 100.0f};
    engine::Vec2 position{};

    /// This element's rectangle inside the given parent rectangle.
    Rect resolve(const Rect& parent) const;

    /// A rectangle of `size` whose top-left corner is at (x, y) of the parent.
    static LayoutRect at(float x, float y, float width, float height) {
        return LayoutRect({0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {width, height}, {x, y});
    }
    /// Fills the parent.
    static LayoutRect fill() { return LayoutRect({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {}); }
};

/// The whole canvas at the origin, for its size or for the canvas a screen is laid out on.
constexpr Rect canvas_area(engine::Vec2 size) { return {0.0f, 0.0f, size.x, size.y}; }
Rect canvas_area(const engine::Screen& screen);

/// The canvas rectangle of an object: its layout rectangle resolved through every ancestor
/// that has one (ancestors without one pass their parent's rectangle through).
Rect canvas_rect(const engine::Object& object);

}  // namespace platform::ui
