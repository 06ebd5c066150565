#pragma once

namespace platform::engine {
class Screen;
}

namespace screens {

/// The goalkeeper match ("field"): the camera over a top-down pitch, the goal with its posts,
/// the areas that take balls and coins out of play, the keeper, ball, coin and pitch templates
/// of the match controller, and the HUD with the pause and end-of-match panels.
/// It wears effects (a shake at each goal, bursts at saves and coins, clock notes, the end card
/// sliding in) that only show.
void build_field(platform::engine::Screen& screen);

/// The same match without its effects: it plays and counts exactly as "field" does (the
/// effects draw from their own random source); for comparisons and benchmarks.
void build_field_without_effects(platform::engine::Screen& screen);

}  // namespace screens
