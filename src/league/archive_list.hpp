#pragma once

#include <vector>

#include "platform/engine/behaviour.hpp"

namespace platform::ui {
class TextLabel;
}

namespace league {

/// The archive on the statistics screen: a heading with the player's titles and the number of
/// seasons, then one line per season, newest first, as many as there are lines.
class ArchiveList final : public platform::engine::Behaviour {
public:
    platform::ui::TextLabel* heading = nullptr;
    std::vector<platform::ui::TextLabel*> lines;  ///< each line's season and champion
    std::vector<platform::ui::TextLabel*> details;  ///< beside it: the player's team, place and points

    void on_start() override;
};

}  // namespace league
