#pragma once

namespace platform::engine {
class Engine;
class Object;
}

namespace platform::ui {

/// Lays the current screen out again when the canvas it should stand on has turned (the window
/// went from tall to wide or back): its builder runs twice into copies that never go live, laid
/// out for the old canvas and the new, and every element of the live screen takes the new copy's
/// placement, and every label the new copy's size, alignment and wrapping. Nothing else changes: texts, what shows, the match and its clock run on. An element
/// moved since it was built (a behaviour swapped two buttons) takes the new placement of the one
/// whose place it had; one moved anywhere else, or made since, keeps its own.
/// Returns true when it laid the screen out again.
bool follow_orientation(engine::Engine& engine);

/// The placements of `live`'s subtree taken from `after`, matched by `before` (the same screen
/// laid out as `live` was built): children pair up by position and name.
void take_placements(engine::Object& live, const engine::Object& before, const engine::Object& after);

}  // namespace platform::ui
