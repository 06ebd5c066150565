#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/object.hpp"

namespace platform::engine {
class Engine;
}

namespace platform::render {

/// A ray in world units; `direction` has length 1.
struct Ray {
    engine::Vec3 origin{};
    engine::Vec3 direction{0.0f, 0.0f, 1.0f};
};

/// An orthographic 2D camera looking down the world's +z axis from its object's position. It
/// shows `size` world units above and below its centre across the canvas height (world y up,
/// canvas y down) and clears the canvas to `background` before the scene is drawn. Screen
/// points are canvas pixels, y down from the top.
class Camera final : public engine::Component {
public:
    Camera() = default;
    explicit Camera(float half_height, engine::Color background_colour = {0.0f, 0.0f, 0.0f, 1.0f})
        : size(half_height), background(background_colour) {}

    float size = 5.0f;  ///< half the visible height, in world units
    engine::Color background{0.0f, 0.0f, 0.0f, 1.0f};
    /// Where the picture is taken from, relative to the camera's object: a shake of the view
    /// moves it. Only the drawing follows it; the conversions below, which play and the pointer
    /// use, do not, so a shaking picture never moves where the player aims.
    engine::Placement view;

    /// Canvas pixels per world unit.
    float pixels_per_unit() const;
    /// Half the width the camera shows on the portrait canvas, in world units: the field a
    /// game is played on, the same whichever way the canvas stands (landscape shows more beside it).
    float portrait_half_width() const;
    engine::Vec3 screen_to_world(engine::Vec2 screen) const;  ///< z is the camera's own
    engine::Vec2 world_to_screen(engine::Vec3 world) const;
    /// Where a world point is drawn this frame: as `world_to_screen`, moved by the view.
    engine::Vec2 drawn_to_screen(engine::Vec3 world) const { return world_to_screen(world - view.position); }
    /// The ray from the camera's plane through a screen point, straight into the scene.
    Ray screen_point_to_ray(engine::Vec2 screen) const;

    /// The main camera: the first active camera tagged "MainCamera", else the first active
    /// camera; null when the screen has none.
    static Camera* main(const engine::Engine& engine);
};

}  // namespace platform::render
