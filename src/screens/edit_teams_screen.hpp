#pragma once

namespace platform::engine {
class Screen;
}

namespace screens {

/// The editor of team names ("Edit_Teams"): one field per team, Save and Restore (both asked
/// first while a career is under way, since they end it) and the way back to the menu.
void build_edit_teams(platform::engine::Screen& screen);

}  // namespace screens
