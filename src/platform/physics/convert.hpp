#pragma once

#include <numbers>

#include <box2d/b2_math.h>

#include "platform/engine/math.hpp"

// Conversions between our types and Box2D's. World units are metres, one to one; our angles are
// degrees counter-clockwise, Box2D's are radians in the same sense.
namespace platform::physics {

inline b2Vec2 to_box2d(engine::Vec2 v) { return {v.x, v.y}; }
inline engine::Vec2 from_box2d(const b2Vec2& v) { return {v.x, v.y}; }

constexpr float to_radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }
constexpr float to_degrees(float radians) { return radians * 180.0f / std::numbers::pi_v<float>; }

}  // namespace platform::physics
