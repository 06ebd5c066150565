#pragma once

#include <future>
#include <type_traits>
#include <utility>

namespace platform::loader {

/// Lowers the calling thread to the lowest scheduling priority (Linux: by thread id, so this
/// thread only, and any thread it starts afterwards).
void give_way();

/// Leaves the SDL state of a thread SDL did not start (its error text) behind.
void forget_sdl_thread_state();

#ifdef __EMSCRIPTEN__
/// The page runs no threads: the work runs at once, in the frame that asks, and the future is
/// ready when this returns.
template <class Work>
std::future<std::invoke_result_t<Work>> on_a_thread(Work work) {
    std::promise<std::invoke_result_t<Work>> done;
    done.set_value(work());
    return done.get_future();
}

template <class Work>
std::future<std::invoke_result_t<Work>> in_background(Work work) {
    return on_a_thread(std::move(work));
}
#else
/// Runs `work` on a thread of its own, at the game's priority. The future's end waits for the work.
template <class Work>
std::future<std::invoke_result_t<Work>> on_a_thread(Work work) {
    return std::async(std::launch::async, [work = std::move(work)]() mutable {
        auto result = work();
        forget_sdl_thread_state();
        return result;
    });
}

/// Runs `work` on a thread of its own at the lowest priority: it runs on what the game's other
/// threads leave of the CPU, so it never slows a frame down, even on one core. Not for work
/// that takes locks the game's thread needs soon (loading a library takes the loader's): held
/// at that priority, they would keep the game waiting. The future's end waits for the work.
template <class Work>
std::future<std::invoke_result_t<Work>> in_background(Work work) {
    return on_a_thread([work = std::move(work)]() mutable {
        give_way();
        return work();
    });
}
#endif

}  // namespace platform::loader
