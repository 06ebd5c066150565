#pragma once

#include <array>

#include "platform/engine/behaviour.hpp"
#include "state/league_reset.hpp"

namespace platform::ui {
class Image;
class TextLabel;
}  // namespace platform::ui

namespace league {

/// The table's Form column and movement arrows: for every table row, the last five results of
/// the team in it as coloured W/D/L marks (most recent on the right) and how many places it
/// moved in the last round played. All from the stored round results; it writes nothing.
/// Starts after the table's controller, from the table order of the stored points.
class FormColumn final : public platform::engine::Behaviour {
public:
    static constexpr int marks = 5;
    struct Row {
        std::array<platform::ui::Image*, marks> backgrounds{};
        std::array<platform::ui::TextLabel*, marks> letters{};
        platform::ui::TextLabel* arrow = nullptr;
    };
    std::array<Row, state::team_count> rows{};

    void on_start() override;
};

/// "▲2", "▼1" or "" for a move of that many places (positive up).
std::string movement_text(int places);

}  // namespace league
