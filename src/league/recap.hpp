#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "league/form.hpp"
#include "league/movement.hpp"
#include "platform/engine/behaviour.hpp"

namespace platform::engine {
class Object;
}
namespace platform::store {
class Store;
}
namespace platform::ui {
class Image;
class TextLabel;
}  // namespace platform::ui

namespace league {

/// One fixture of a played round with its names and goals.
struct PlayedFixture {
    std::string first;
    std::string second;
    int first_goals = 0;
    int second_goals = 0;
};

/// What a round looked like, from the stored results: the player's fixture (seen from the
/// player's side: own goals first), the other fixtures, and every team's move in the table.
struct RoundSummary {
    int round = 0;
    std::optional<PlayedFixture> player;  ///< none when the player's team is not in the league
    std::optional<Outcome> player_outcome;
    std::vector<PlayedFixture> others;
    PerTeam moved{};                       ///< places gained this round, by team index
    PerTeam position{};                    ///< table position after the round (0 at the top)
};

/// The summary of round `round` (1 to the last played). Empty when that round is not played.
std::optional<RoundSummary> summarize_round(const platform::store::Store& store, int round);

/// The recap that a normal entry shows after it has booked a round: the player's result large,
/// the other results, every team's move. Its panel closes when tapped (or Return, Esc) or after
/// it has been seen for `shown_for` seconds (nothing over it). It notes at start, before the table's controller, how many rounds were
/// played, and on its first frame compares.
class RoundRecap final : public platform::engine::Behaviour {
public:
    platform::engine::Object* panel = nullptr;
    platform::ui::TextLabel* title = nullptr;
    platform::ui::TextLabel* verdict = nullptr;  ///< "Win", "Draw" or "Loss"
    platform::ui::Image* verdict_background = nullptr;
    platform::ui::TextLabel* player_names = nullptr;
    platform::ui::TextLabel* player_score = nullptr;
    std::vector<platform::ui::TextLabel*> results;     ///< one per other fixture
    std::vector<platform::ui::TextLabel*> movements;   ///< one per table position
    float shown_for = 6.0f;
    /// Runs when the recap of a match the player won closes: the moment for a question.
    std::function<void()> after_win;

    void on_start() override;
    void on_frame() override;
    void close();

private:
    platform::engine::Routine close_later();
    void show(const RoundSummary& summary);

    bool won_ = false;  ///< the recap shows a match the player won
    bool normal_entry_ = false;
    int played_before_ = 0;
    bool checked_ = false;
};

}  // namespace league
