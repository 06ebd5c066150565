#include "league/archive_list.hpp"

#include <string>

#include "league/season_archive.hpp"
#include "league/season_ceremony.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/text_label.hpp"

namespace league {

void ArchiveList::on_start() {
    const std::vector<ArchivedSeason> seasons = archived_seasons(engine().store());
    if (heading) {
        const int won = titles(seasons);
        heading->text = seasons.empty() ? std::string("No season finished yet")
                                        : std::to_string(seasons.size()) + (seasons.size() == 1 ? " season" : " seasons") +
                                              " \u00b7 " + std::to_string(won) + (won == 1 ? " title" : " titles");
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool shown = i < seasons.size();
        if (lines[i]) lines[i]->text = shown ? "Season " + std::to_string(seasons[i].season) + ": " + seasons[i].champion : "";
        if (i >= details.size() || !details[i]) continue;
        if (!shown) {
            details[i]->text.clear();
        } else {
            const ArchivedSeason& s = seasons[i];
            details[i]->text = s.place > 0 ? s.team + ": " + ordinal(s.place) + ", " + std::to_string(s.points) + " pts" : s.team;
        }
    }
}

}  // namespace league
