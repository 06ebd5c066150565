#pragma once

#include <vector>

#include "league/season_archive.hpp"
#include "platform/engine/behaviour.hpp"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class TextLabel;
}

namespace league {

/// The archive on the statistics screen: a heading with the number of seasons and the player's
/// titles, then one season to a line, newest first, a page of as many as there are lines; the
/// page controls show only when there is more than one page.
class ArchiveList final : public platform::engine::Behaviour {
public:
    platform::ui::TextLabel* heading = nullptr;
    std::vector<platform::ui::TextLabel*> lines;    ///< each line's season and champion
    std::vector<platform::ui::TextLabel*> details;  ///< under it: the player's team, place and points
    platform::ui::TextLabel* page_caption = nullptr;  ///< "1–4 of 12"
    platform::engine::Object* previous = nullptr;
    platform::engine::Object* next = nullptr;

    void on_start() override;
    void next_page();
    void previous_page();

private:
    void show();

    std::vector<ArchivedSeason> seasons_;
    int first_ = 0;  ///< index of the season on the first line
};

}  // namespace league
