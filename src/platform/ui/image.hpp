#pragma once

#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

namespace platform::ui {

/// How a partly filled image is revealed: from the left, from the bottom, or clockwise from
/// the top around its centre.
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
    bool raycast_target = true;  ///< takes the pointer (blocking what lies under it)

    /// Sets the fill amount, kept within 0..1.
    void set_fill(float amount) { fill_amount = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount); }

    /// The alpha the image is drawn with on top of its colour's, 1 unless faded.
    float fade_alpha() const;
    /// Sets the fade alpha at once (ending any cross-fade).
    void set_fade_alpha(float alpha);
    /// Moves the fade alpha to `target` over `seconds`, of real time when `ignore_time_scale`,
    /// else of game time; it starts from the alpha shown now.
    void cross_fade_alpha(float target, float seconds, bool ignore_time_scale);

private:
    double clock() const;

    float from_ = 1.0f;
    float to_ = 1.0f;
    double started_ = 0.0;
    float seconds_ = 0.0f;
    bool real_time_ = true;
};

}  // namespace platform::ui
