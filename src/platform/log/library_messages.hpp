#pragma once

namespace platform::log {

/// Sends the libraries' own messages to the installed log rather than the terminal: SDL's
/// (its warnings and errors as ours, anything else as debug lines; SDL is asked for warnings of
/// every kind, debug lines too when `verbose`) and ALSA's, which it prints when it looks for a
/// sound card that is not there (debug lines: the game's own warning says there is no sound).
/// Call it before SDL starts audio or video; it holds until the program ends.
void route_library_messages(bool verbose);

}  // namespace platform::log
