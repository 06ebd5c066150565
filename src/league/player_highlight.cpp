/*
 * Marks the player's team by comparing label texts anew each frame, so the highlight follows the
 * names when the table is reordered or another round is shown.
 */
#include "league/player_highlight.hpp"

#include "platform/ui/image.hpp"
#include "platform/ui/text_label.hpp"

namespace league {

void PlayerHighlight::on_start() {
    own_colors_.clear();
    // A row without a background still gets an entry, which keeps colours and rows on the same
    // index. `rows` must not grow after this, as `on_frame` indexes the colours by row.
    for (const Row& row : rows) own_colors_.push_back(row.background ? row.background->color : platform::engine::Color{});
}

void PlayerHighlight::on_frame() {
    const bool has_team = team && !team->text.empty();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        bool player_row = false;
        for (auto* name : rows[i].names) {
            const bool is_player = has_team && name && name->text == team->text;
            if (name) name->bold = is_player;
            player_row = player_row || is_player;
        }
        if (rows[i].background) rows[i].background->color = player_row ? highlight : own_colors_[i];
    }
}

}  // namespace league
