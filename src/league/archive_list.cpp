/*
 * Pages through the archived seasons with a fixed set of labels. on_start loads the list once and
 * writes the heading, the page methods move first_, and show rewrites the lines, caption and page
 * controls from first_ and the loaded list. Any change to first_ therefore needs a call to show
 * afterwards.
 */
#include "league/archive_list.hpp"

#include <algorithm>
#include <string>

#include "league/label_text.hpp"
#include "league/season_ceremony.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/object.hpp"
#include "platform/ui/text_label.hpp"

namespace league {
namespace {

std::string count_of(std::size_t n, const char* one, const char* many) { return std::to_string(n) + (n == 1 ? one : many); }

}  // namespace

void ArchiveList::on_start() {
    seasons_ = archived_seasons(engine().store());
    const auto won = static_cast<std::size_t>(titles(seasons_));
    set_text(heading, seasons_.empty() ? std::string("No season finished yet")
                                  : count_of(seasons_.size(), " season", " seasons") + " \u00b7 " + count_of(won, " title", " titles"));
    first_ = 0;
    show();
}

void ArchiveList::next_page() {
    // Stays put on the last page: with 12 seasons, 4 lines and first_ at 8, 8 + 4 reaches 12.
    if (first_ + static_cast<int>(lines.size()) >= static_cast<int>(seasons_.size())) return;
    first_ += static_cast<int>(lines.size());
    show();
}

void ArchiveList::previous_page() {
    first_ = std::max(0, first_ - static_cast<int>(lines.size()));
    show();
}

void ArchiveList::show() {
    const int per_page = static_cast<int>(lines.size());
    const int total = static_cast<int>(seasons_.size());
    for (int i = 0; i < per_page; ++i) {
        const int index = first_ + i;
        const bool shown = index < total;
        // Lines past the last season get a null here and are written empty, which clears text left
        // from a fuller page.
        const ArchivedSeason* s = shown ? &seasons_[static_cast<std::size_t>(index)] : nullptr;
        set_text(lines[static_cast<std::size_t>(i)], s ? "Season " + std::to_string(s->season) + ": " + s->champion : "");
        // details may be shorter than lines; the lines beyond it simply have no detail.
        if (static_cast<std::size_t>(i) >= details.size()) continue;
        std::string detail;
        // Without a place above 0, only the team's name is shown.
        if (s) detail = s->place > 0 ? s->team + ": " + ordinal(s->place) + ", " + std::to_string(s->points) + " pts" : s->team;
        set_text(details[static_cast<std::size_t>(i)], detail);
    }
    const bool paged = total > per_page;
    // first_ counts from 0, hence the + 1, and the upper end is cut to the total: 10 seasons at 4
    // a page end with "9–10 of 10".
    set_text(page_caption, paged ? std::to_string(first_ + 1) + "\u2013" + std::to_string(std::min(total, first_ + per_page)) +
                                  " of " + std::to_string(total)
                            : "");
    if (previous) previous->set_active(paged && first_ > 0);
    if (next) next->set_active(paged && first_ + per_page < total);
}

}  // namespace league
