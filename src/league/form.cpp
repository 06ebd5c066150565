#include "league/form.hpp"

#include <algorithm>
#include <charconv>
#include <string>

#include "league/schedule.hpp"
#include "platform/store/store.hpp"
#include "state/keys.hpp"

namespace league {
namespace {

int goals_of(const std::string& text) {
    int goals = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), goals);
    return error == std::errc{} && end == text.data() + text.size() ? goals : 0;
}

}  // namespace

std::vector<RoundGoals> played_rounds(const platform::store::Store& store) {
    std::vector<RoundGoals> rounds;
    for (int round = 1; round <= state::round_count; ++round) {
        if (store.get_int(state::keys::composed(state::keys::ronda, round)) != 2) break;
        RoundGoals& goals = rounds.emplace_back();
        for (int team = 0; team < state::team_count; ++team) {
            goals[team] = goals_of(store.get_string(state::keys::round_result(round, team)));
        }
    }
    return rounds;
}

Outcome outcome(const std::vector<RoundGoals>& rounds, int round, int team) {
    const RoundGoals& goals = rounds[static_cast<std::size_t>(round - 1)];
    const int own = goals[team];
    const int other = goals[opponent(round, team)];
    return own > other ? Outcome::win : own < other ? Outcome::loss : Outcome::draw;
}

std::vector<Outcome> form(const std::vector<RoundGoals>& rounds, int team, int count) {
    std::vector<Outcome> last;
    const int played = static_cast<int>(rounds.size());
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
