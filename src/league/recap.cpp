/*
 * Builds a round's summary from the stored results and shows it in a panel after an entry that
 * booked a round. `on_start` notes the number of rounds played, the first `on_frame` compares it
 * with the number after booking, and `show` fills the labels and starts the closing timer. The
 * timer and a direct call both end in `close`, which runs the follow-up to a win.
 */
#include "league/recap.hpp"

#include "league/league_store.hpp"
#include "league/form_column.hpp"
#include "league/label_text.hpp"
#include "league/schedule.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/routine.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/pointer_elements.hpp"
#include "platform/ui/text_label.hpp"
#include "state/keys.hpp"
#include "state/team_names.hpp"

namespace league {
namespace {

namespace keys = state::keys;
using platform::engine::Color;

constexpr Color verdict_win{0.18f, 0.60f, 0.30f, 1.0f};
constexpr Color verdict_draw{0.55f, 0.52f, 0.22f, 1.0f};
constexpr Color verdict_loss{0.70f, 0.22f, 0.18f, 1.0f};

std::string score_text(int a, int b) { return std::to_string(a) + " \u2013 " + std::to_string(b); }

}  // namespace

std::optional<RoundSummary> summarize_round(const platform::store::Store& store, int round) {
    const std::vector<RoundGoals> rounds = played_rounds(store);
    // Rounds are 1-based and the list is 0-based: with four rounds played, 1 to 4 pass and round 4
    // is read at index 3.
    if (round < 1 || round > static_cast<int>(rounds.size())) return std::nullopt;
    const state::TeamNames names = state::team_names(store);
    const RoundGoals& goals = rounds[static_cast<std::size_t>(round - 1)];
    const int player = store.get_int(keys::equipa_selecionada_index);

    RoundSummary summary;
    summary.round = round;
    summary.moved = movement(rounds, round);
    summary.position = positions_after(rounds, round);
    for (int k = 0; k < fixtures_per_round; ++k) {
        const Fixture f = fixture(round, k);
        PlayedFixture played{names[f.first], names[f.second], goals[f.first], goals[f.second]};
        if (f.first == player || f.second == player) {
            // Names and goals are swapped together, so a player listed second in a 12 – 20 result
            // reads as 20 – 12. The outcome is asked for by team index and does not depend on this
            // swap.
            if (f.second == player) {
                std::swap(played.first, played.second);
                std::swap(played.first_goals, played.second_goals);
            }
            summary.player = played;
            summary.player_outcome = outcome(rounds, round, player);
        } else {
            summary.others.push_back(played);
        }
    }
    return summary;
}

void RoundRecap::on_start() {
    const auto& saved = engine().store();
    // Has to be read before the table's controller starts: its continue entry resets this key to
    // 0, after which it would look like a normal entry.
    normal_entry_ = saved.get_int(keys::continuar_jogo) != 1;
    played_before_ = static_cast<int>(played_rounds(saved).size());
    if (panel) panel->set_active(false);
}

void RoundRecap::on_frame() {
    if (checked_) return;
    checked_ = true;  // the table's controller has started: the entry's round, if any, is booked
    const int played = static_cast<int>(played_rounds(engine().store()).size());
    // Exactly one more round must be played than at start: 3 before and 4 now shows round 4, while
    // an entry that booked nothing leaves the counts equal and the panel hidden.
    if (!normal_entry_ || played != played_before_ + 1) return;
    if (const auto summary = summarize_round(engine().store(), played)) show(*summary);
}

void RoundRecap::show(const RoundSummary& summary) {
    if (!panel) return;
    set_text(title, "Round " + std::to_string(summary.round) + " results");
    if (summary.player && summary.player_outcome) {
        const Outcome o = *summary.player_outcome;
        won_ = o == Outcome::win;
        set_text(verdict, o == Outcome::win ? "Win" : o == Outcome::draw ? "Draw" : "Loss");
        if (verdict_background) verdict_background->color = o == Outcome::win ? verdict_win : o == Outcome::draw ? verdict_draw : verdict_loss;
        set_text(player_names, summary.player->first + "  v  " + summary.player->second);
        set_text(player_score, score_text(summary.player->first_goals, summary.player->second_goals));
    } else {
        // Without a player's fixture the verdict label carries the round instead, and `won_` stays
        // false, so closing asks nothing.
        set_text(verdict, "Round " + std::to_string(summary.round));
    }
    for (std::size_t i = 0; i < results.size(); ++i) {
        // Labels beyond the last fixture are cleared, so no earlier text remains in them.
        if (i >= summary.others.size()) {
            set_text(results[i], "");
            continue;
        }
        const PlayedFixture& f = summary.others[i];
        set_text(results[i], f.first + "  " + score_text(f.first_goals, f.second_goals) + "  " + f.second);
    }
    const state::TeamNames names = state::team_names(engine().store());
    for (int team = 0; team < state::team_count; ++team) {
        const int place = summary.position[team];
        // The loop runs by team but the lines are by place, so a screen with fewer lines drops the
        // lowest places. A team at place 2 that gained two gets "3. ▲2 " and its name.
        if (place >= static_cast<int>(movements.size())) continue;
        const int moved = summary.moved[team];
        // Round 1 moves nobody: its line is the place and the name alone.
        const std::string arrow = summary.round < first_round_that_moves ? "" : moved == 0 ? "\u2013 " : movement_text(moved) + " ";
        set_text(movements[static_cast<std::size_t>(place)], std::to_string(place + 1) + ". " + arrow + names[team]);
    }
    panel->set_active(true);
    start_routine(close_later());
}

platform::engine::Routine RoundRecap::close_later() {
    // Its time runs only while it is seen: an ad or a dialog over it holds it.
    for (float seen = 0.0f; seen < shown_for;) {
        co_await platform::engine::next_frame();
        // Time is added after each awaited frame and only while the panel is on top, so covered
        // frames do not count towards `shown_for`.
        if (platform::ui::seen_on_top(engine(), *panel)) seen += engine().time().delta;
    }
    close();
}

void RoundRecap::close() {
    // A panel already hidden ends the call here, so a tap followed by the timer runs `after_win`
    // once for a showing.
    if (!panel || !panel->active_self()) return;
    panel->set_active(false);
    if (won_ && after_win) after_win();
}

}  // namespace league
