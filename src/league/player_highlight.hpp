#pragma once

#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"

namespace platform::ui {
class Image;
class TextLabel;
}

namespace league {

/// Makes the rows that show the player's team stand out: each frame, a row whose name labels
/// include the player's team name takes the highlight colour and that name turns bold; the other
/// rows keep the colour the screen gave them.
class PlayerHighlight final : public platform::engine::Behaviour {
public:
    struct Row {
        platform::ui::Image* background = nullptr;
        std::vector<platform::ui::TextLabel*> names;
    };

    platform::ui::TextLabel* team = nullptr;  ///< shows the player's team name
    std::vector<Row> rows;
    platform::engine::Color highlight{0.16f, 0.45f, 0.78f, 1.0f};

    void on_start() override;
    void on_frame() override;

private:
    std::vector<platform::engine::Color> own_colors_;
};

}  // namespace league
