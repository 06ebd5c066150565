#pragma once

#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

namespace platform::render {

/// A picture in world space, centred on its object and turned and scaled with it. Without art
/// (or with a name no art has) it is a solid rectangle of its colour.
class Sprite final : public engine::Component {
public:
    Sprite() = default;
    Sprite(std::string art_name, engine::Vec2 world_size, engine::Color tint = {})
        : art(std::move(art_name)), size(world_size), color(tint) {}

    std::string art;
    engine::Vec2 size{1.0f, 1.0f};  ///< world units, before the object's scale
    engine::Color color{};
    int order = 0;  ///< higher draws later (on top); equal orders keep hierarchy order
};

}  // namespace platform::render
