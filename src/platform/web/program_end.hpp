#pragma once

namespace platform::web {

/// Tells the page that the game has ended with `status` (Module.exitStatus). The page's runtime
/// stays as it is: an exit from a frame the browser resumed would reach no caller but the browser.
void tell_the_page_the_game_ended(int status);

}  // namespace platform::web
