#pragma once

namespace platform::web {

/// Hands the page back to the browser until its next animation frame (through Asyncify: the
/// caller's stack is kept and resumed then), so the browser draws, takes input and answers
/// requests between the game's frames.
void wait_for_animation_frame();

/// Hands the page back to the browser for a moment (its tasks run: answers to requests, input),
/// for work that does not wait for the screen: the game's own waits, frames nobody watches.
void let_the_browser_run();

}  // namespace platform::web
