#pragma once

#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

namespace platform::ui {

/// How a partly filled image is revealed.
enum class FillDirection { horizontal, vertical, radial };

/// A solid or sprite rectangle drawn in its object's layout rectangle.
class Image final : public engine::Component {
public:
    Image() = default;
    explicit Image(engine::Color tint) : color(tint) {}

    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string sprite;          ///< name of a procedural sprite; empty: a solid rectangle
    float corner_radius = 0.0f;  ///< canvas pixels
    float fill_amount = 1.0f;    ///< 0..1, the part drawn
    FillDirection fill_direction = FillDirection::horizontal;
};

}  // namespace platform::ui
