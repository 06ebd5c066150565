#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/engine/behaviour.hpp"

namespace platform::store {
class Store;
}
namespace platform::ui {
class TextLabel;
}

namespace league {

/// The player's season in figures, from the stored round results.
struct SeasonFigures {
    int saves = 0;     ///< the player's team's goals
    int conceded = 0;  ///< its opponents' goals
    int best_round = 0;  ///< the widest win (then the most saves); 0 without a played round
    int best_saves = 0;
    int best_conceded = 0;
};

/// Figures of the player's team over the rounds played; none when it is not in the league.
std::optional<SeasonFigures> season_figures(const platform::store::Store& store);

/// "1st", "2nd", "3rd", "4th" … "11th", "12th", "13th", "14th".
std::string ordinal(int place);

/// The season ceremony on the trophy panel: the podium (top three with their points), the
/// player's final place and season figures, and its own fanfare. `open` fills it; the trophy
/// action then shows the panel. The season is archived by the entry that books round 13.
class SeasonCeremony final : public platform::engine::Behaviour {
public:
    std::array<platform::ui::TextLabel*, 3> podium_names{};   ///< 1st, 2nd, 3rd
    std::array<platform::ui::TextLabel*, 3> podium_points{};
    platform::ui::TextLabel* place = nullptr;
    platform::ui::TextLabel* figures = nullptr;

    /// After the table's controller: clears the archived mark while the season is unfinished,
    /// and archives a finished one (once).
    void on_start() override;
    /// Once round 13 has been played: fills the panel and sounds the fanfare.
    void open();
};

}  // namespace league
