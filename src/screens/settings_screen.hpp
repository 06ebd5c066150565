#pragma once

namespace platform::engine {
class Screen;
}

namespace screens {

/// The settings ("settings"): the music and sound switches, links to the maker's site and its
/// other game, the two share buttons, the credits scrolling in their frame (a tap halts
/// them), the legal text in a panel that fades in, and the way back to the menu.
void build_settings(platform::engine::Screen& screen);

}  // namespace screens
