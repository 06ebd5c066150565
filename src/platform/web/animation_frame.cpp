/*
 * Suspends the calling C++ code on a browser promise or a zero-length sleep, so it continues only
 * after the browser has run.
 */
#include "platform/web/animation_frame.hpp"

#include <emscripten.h>

namespace platform::web {
namespace {
// clang-format off
EM_ASYNC_JS(void, next_animation_frame, (), {
    await new Promise(resolve => requestAnimationFrame(resolve));
});
// clang-format on
}  // namespace

void wait_for_animation_frame() { next_animation_frame(); }

void let_the_browser_run() { emscripten_sleep(0); }

}  // namespace platform::web
