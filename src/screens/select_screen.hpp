#pragma once

namespace platform::engine {
class Screen;
}

namespace screens {

/// The locker room ("select"), between the table and the match: the coin balance, four
/// panels (the office with the next match, music and sound, how to play, the gloves shop),
/// the glove the keeper will wear, a big "Play" that starts the match through "loading",
/// and the way back to the table.
void build_select(platform::engine::Screen& screen);

}  // namespace screens
