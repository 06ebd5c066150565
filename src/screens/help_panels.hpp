#pragma once

#include <string>

namespace platform::engine {
class Object;
}

namespace screens {

/// How a match is played, naming every way to move the keeper and to pause.
inline constexpr const char* how_to_play_text =
    "Move your keeper along the goal line: drag with the mouse or a finger, press \u2190/\u2192 or A/D, "
    "or use a gamepad's stick or d-pad.\n\n"
    "Esc (or the pad's B) pauses the match.\n\n"
    "Every shot you stop is a goal for your team; every shot that gets in is a goal for the opponent.\n\n"
    "Saves add time to the clock and goals take it away: the match ends when it runs out.\n\n"
    "Catch the coins and spend them on new gloves in the shop.";

/// Every control of the game, a line each.
inline constexpr const char* controls_text =
    "Move the keeper: the mouse or a finger, \u2190/\u2192 or A/D, a pad's stick or d-pad\n\n"
    "Pause a match: Esc, or the pad's B\n\n"
    "Move between buttons: Tab, the arrows, or the pad's d-pad\n\n"
    "Press a button: a click, Return or Space, or the pad's A\n\n"
    "Go back: Esc, or the pad's B\n\n"
    "Full screen: F11";

/// A panel of text over the whole screen, hidden until its object is activated: a card with
/// `title`, the text, and Close (Esc presses it). Returns the panel's object.
platform::engine::Object& add_help_panel(platform::engine::Object& parent, const std::string& name, const std::string& title,
                                         const std::string& text);

}  // namespace screens
