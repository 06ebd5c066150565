#include "match/screen_reach.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/object.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite.hpp"

namespace netstop {

float drawn_half_width(const platform::engine::Object& object) {
    const auto* sprite = object.get<platform::render::Sprite>();
    if (!sprite) {
        // Drawn by its children (a picture animated on its own): the widest of them.
        float widest = 0.0f;
        for (const auto& child : object.children()) widest = std::max(widest, drawn_half_width(*child));
        return widest;
    }
    const platform::engine::Vec3 scale = object.world_scale();
    const float width = std::abs(sprite->size.x * scale.x);
    const float height = std::abs(sprite->size.y * scale.y);
    const float turn = object.world_rotation() * std::numbers::pi_v<float> / 180.0f;
    return (width * std::abs(std::cos(turn)) + height * std::abs(std::sin(turn))) / 2.0f;
}

float screen_reach(const platform::render::Camera* cam, float half_width) {
    if (!cam) return 0.0f;
    // The field's right edge: the portrait canvas's, however wide the canvas is, so a wide
    // window changes neither aim nor balance.
    const float right_edge = cam->object().world_position().x + cam->portrait_half_width();
    return std::max(0.0f, right_edge - half_width);
}

}  // namespace netstop
