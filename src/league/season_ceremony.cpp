/*
 * Works from the league's stored results on two separate paths. On start it only updates the
 * archive, while opening the panel loads the standings, ranks them and writes the labels. The
 * season figures are recomputed from the played rounds at each opening, pairing the player's team
 * with its opponent through the fixed schedule.
 */
#include "league/season_ceremony.hpp"

#include "league/league_store.hpp"
#include "art/sounds.hpp"
#include "league/form.hpp"
#include "league/label_text.hpp"
#include "league/movement.hpp"
#include "league/schedule.hpp"
#include "league/season_archive.hpp"
#include "platform/audio/audio.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/object.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/text_label.hpp"
#include "state/keys.hpp"
#include "state/team_names.hpp"

namespace league {
namespace {

namespace keys = state::keys;

}  // namespace

std::optional<SeasonFigures> season_figures(const platform::store::Store& store) {
    const int player = store.get_int(keys::equipa_selecionada_index);
    // The index is used on each round's goals below, so it must lie within 0 to 13.
    if (player < 0 || player >= state::team_count) return std::nullopt;
    const std::vector<RoundGoals> rounds = played_rounds(store);
    SeasonFigures figures;
    for (int round = 1; round <= static_cast<int>(rounds.size()); ++round) {
        const RoundGoals& goals = rounds[static_cast<std::size_t>(round - 1)];
        const int saves = goals[player];
        const int conceded = goals[opponent(round, player)];
        figures.saves += saves;
        figures.conceded += conceded;
        const int margin = saves - conceded;
        const int best_margin = figures.best_saves - figures.best_conceded;
        // The first round is taken even when lost, since 0–4 has a margin below the starting 0.
        // After that 5–3 replaces 3–1, as both have margin 2 but 5 saves beat 3; a later equal
        // result leaves the earlier round in place.
        if (figures.best_round == 0 || margin > best_margin || (margin == best_margin && saves > figures.best_saves)) {
            figures.best_round = round;
            figures.best_saves = saves;
            figures.best_conceded = conceded;
        }
    }
    return figures;
}

std::string ordinal(int place) {
    const int tens = place % 100;
    const char* suffix = "th";
    // 11, 12 and 13 keep "th" although they end in 1, 2 and 3; 21 passes this test and gets "st".
    if (tens < 11 || tens > 13) {
        if (place % 10 == 1) suffix = "st";
        if (place % 10 == 2) suffix = "nd";
        if (place % 10 == 3) suffix = "rd";
    }
    return std::to_string(place) + suffix;
}

void SeasonCeremony::on_start() {
    // After the table's controller: the entry that booked round 13 archives the final table.
    auto& saved = engine().store();
    // At most one of these two calls writes: the first acts only on an unfinished season, the
    // second only on a finished one.
    reopen_archive(saved);
    archive_finished_season(saved);
}

void SeasonCeremony::open() {
    auto& saved = engine().store();
    if (!season_finished(saved)) return;
    const Standings standings = load_standings(saved, state::team_names(saved));
    const PerTeam order = table_order(standings);
    for (int p = 0; p < 3; ++p) {
        set_text(podium_names[p], standings[order[p]].name);
        set_text(podium_points[p], std::to_string(standings[order[p]].points) + " pts");
    }

    const int player = saved.get_int(keys::equipa_selecionada_index);
    // Cleared first because the loop writes only if the player's team is found, and text from an
    // earlier opening would otherwise stay.
    set_text(place, "");
    for (int p = 0; p < state::team_count; ++p) {
        if (order[p] == player) set_text(place, "You finished " + ordinal(p + 1) + " with " + std::to_string(standings[player].points) + " points");
    }
    set_text(figures, "");
    // No figures are written when the player's index is outside the league or no round has been
    // played.
    if (const auto f = season_figures(saved); f && f->best_round > 0) {
        set_text(figures, std::to_string(f->saves) + " saves \u00b7 " + std::to_string(f->conceded) + " conceded\nBest: round " +
                         std::to_string(f->best_round) + ", " + std::to_string(f->best_saves) + " \u2013 " +
                         std::to_string(f->best_conceded));
    }
    engine().service<platform::audio::Audio>().play_clip_at_point(art::sound("fanfare"), {});
}

}  // namespace league
