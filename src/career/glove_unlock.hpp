#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/clip.hpp"
#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"

namespace platform::ui {
class Image;
class TextLabel;
}  // namespace platform::ui

/// The moment a pair of gloves becomes the player's: on its own object, a card that shows the
/// pair large with its name while a fanfare sounds and sparks burst out from the picture and
/// fade. The card stays until it is closed.
class GloveUnlock final : public platform::engine::Behaviour {
public:
    platform::ui::Image* picture = nullptr;
    platform::ui::TextLabel* caption = nullptr;
    std::vector<platform::ui::Image*> sparks;  ///< laid out where the burst starts
    std::shared_ptr<const platform::audio::Clip> fanfare;
    float burst_seconds = 0.9f;
    float reach = 230.0f;  ///< how far the sparks fly, in canvas pixels

    /// Shows the card for glove `glove`, drawn as `sprite` and named `name`.
    void celebrate(int glove, const std::string& sprite, const std::string& name);
    /// The glove the card shows (-1 before the first).
    int glove() const { return glove_; }

private:
    platform::engine::Routine burst();

    int glove_ = -1;
    std::vector<platform::engine::Vec2> homes_;  ///< where each spark starts, taken at the first burst
};
