#pragma once

namespace platform::engine {
class Screen;
}

namespace screens {

/// The goalkeeper match ("field"): the camera over a top-down pitch, the goal with its posts,
/// the areas that take balls and coins out of play, the keeper, ball, coin and pitch templates
/// of the match controller, and the HUD with the pause and end-of-match panels.
void build_field(platform::engine::Screen& screen);

}  // namespace screens
