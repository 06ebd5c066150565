#pragma once

#include "platform/ui/layout_rect.hpp"

class FimdeEpoca;

namespace platform::engine {
class Object;
}
namespace league {
class RoundRecap;
class SeasonCeremony;
}  // namespace league

// What the table screen shows over its standings: the recap of the round just booked and the
// season's ceremony on the trophy panel.
namespace screens::tabela {

/// The recap panel over `above_action`, the screen above the action button; a tap, Return or
/// Esc closes it.
void build_recap(platform::engine::Object& root, league::RoundRecap& recap, const platform::ui::Rect& above_action);

/// The trophy panel with the ceremony: champion, podium, the player's place and figures, and
/// the new-season control, which clears the league and enters the table again, and Back, which
/// closes the panel and shows `finish_button` (the table's season-end button) again.
void build_trophy_panel(platform::engine::Object& root, FimdeEpoca& season_end, league::SeasonCeremony& ceremony,
                        platform::engine::Object& finish_button);

}  // namespace screens::tabela
