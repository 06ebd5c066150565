/*
 * Derives a team's results by comparing its stored goals with those of the opponent that the
 * schedule gives for the round.
 */
#include "league/form.hpp"

#include <algorithm>

#include "league/schedule.hpp"

namespace league {

Outcome outcome(const std::vector<RoundGoals>& rounds, int round, int team) {
    // Unchecked: round must lie between 1 and rounds.size().
    const RoundGoals& goals = rounds[static_cast<std::size_t>(round - 1)];
    const int own = goals[team];
    const int other = goals[opponent(round, team)];
    return own > other ? Outcome::win : own < other ? Outcome::loss : Outcome::draw;
}

std::vector<Outcome> form(const std::vector<RoundGoals>& rounds, int team, int count) {
    std::vector<Outcome> last;
    const int played = static_cast<int>(rounds.size());
    // With 7 rounds played and a count of 5 this covers rounds 3 to 7; with 2 played, max keeps
    // the start at 1.
    for (int round = std::max(1, played - count + 1); round <= played; ++round) last.push_back(outcome(rounds, round, team));
    return last;
}

char letter(Outcome outcome) {
    switch (outcome) {
        case Outcome::win: return 'W';
        case Outcome::draw: return 'D';
        case Outcome::loss: return 'L';
    }
    return 'D';
}

}  // namespace league
