/*
 * Fills the form marks and movement arrows of the league table once, at start. It loads the
 * standings and played rounds from the store, then walks the table in order and writes each row
 * for the team ranked there. Rows are indexed by table place, while goals and movement are indexed
 * by team; order translates between them.
 */
#include "league/form_column.hpp"

#include <string>

#include "league/league_store.hpp"
#include "league/form.hpp"
#include "league/movement.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/object.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text_label.hpp"
#include "state/keys.hpp"

namespace league {
namespace {

using platform::engine::Color;

constexpr Color win{0.20f, 0.66f, 0.32f, 1.0f};
constexpr Color draw{0.62f, 0.60f, 0.30f, 1.0f};
constexpr Color loss{0.74f, 0.24f, 0.20f, 1.0f};
constexpr Color up{0.45f, 0.90f, 0.50f, 1.0f};
constexpr Color down{0.98f, 0.45f, 0.40f, 1.0f};

Color colour_of(Outcome o) { return o == Outcome::win ? win : o == Outcome::draw ? draw : loss; }

}  // namespace

std::string movement_text(int places) {
    // The triangle carries the sign and the digits the size: 2 gives "▲2", -3 gives "▼3" and 0 an
    // empty string.
    if (places > 0) return "\u25b2" + std::to_string(places);
    if (places < 0) return "\u25bc" + std::to_string(-places);
    return {};
}

void FormColumn::on_start() {
    const auto& saved = engine().store();
    const PerTeam order = table_order(load_standings(saved, state::team_names(saved)));
    const std::vector<RoundGoals> rounds = played_rounds(saved);
    const int played = static_cast<int>(rounds.size());
    const PerTeam moved = movement(rounds, played);

    for (int r = 0; r < state::team_count; ++r) {
        const int team = order[r];
        const std::vector<Outcome> last = form(rounds, team, marks);
        Row& row = rows[r];
        // Right-aligned: the newest mark always stands in the last slot.
        const int empty = marks - static_cast<int>(last.size());
        for (int m = 0; m < marks; ++m) {
            // If marks is 5 and 3 results exist, empty is 2: slots 0 and 1 are hidden and slot 2
            // takes last[0], the oldest.
            const bool shown = m >= empty;
            if (row.backgrounds[m]) row.backgrounds[m]->object().set_active(shown);
            // Must come before the lookup below, where m - empty would be negative for a hidden
            // slot.
            if (!shown) continue;
            const Outcome o = last[static_cast<std::size_t>(m - empty)];
            if (row.backgrounds[m]) row.backgrounds[m]->color = colour_of(o);
            if (row.letters[m]) row.letters[m]->text = std::string(1, letter(o));
        }
        if (row.arrow) {
            row.arrow->text = movement_text(moved[team]);
            // No movement also takes the down colour, which doesn't show because its text is
            // empty.
            row.arrow->color = moved[team] > 0 ? up : down;
        }
    }
}

}  // namespace league
