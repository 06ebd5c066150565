#include "platform/web/program_end.hpp"

#include <emscripten.h>

namespace platform::web {

// clang-format off
EM_JS(void, set_exit_status, (int status), { Module.exitStatus = status; });
// clang-format on

void tell_the_page_the_game_ended(int status) { set_exit_status(status); }

}  // namespace platform::web
