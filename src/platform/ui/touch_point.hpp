#pragma once

#include <optional>

#include "platform/engine/math.hpp"

namespace platform::engine {
class Engine;
class Object;
}  // namespace platform::engine

namespace platform::ui {

/// Where a player would touch an object, in canvas pixels: the centre of its interface
/// rectangle when it lies on the canvas (it or an ancestor has a layout rectangle), else its
/// world position as the main camera shows it; nothing when it is in the world and there is
/// no camera.
std::optional<engine::Vec2> touch_point(const engine::Engine& engine, const engine::Object& object);

}  // namespace platform::ui
