#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "platform/engine/time.hpp"

namespace platform::engine {

/// Something a routine can wait for that finishes on its own schedule (a background screen
/// load, an HTTP request, a service call). The engine polls `done()` once a frame.
class Operation {
public:
    virtual ~Operation() = default;
    virtual bool done() const = 0;
};

/// What a suspended routine waits for; the engine's routine pass tests it against the clock.
struct Wait {
    enum class Kind { none, next_frame, end_of_frame, game_seconds, real_seconds, operation };
    Kind kind = Kind::none;
    double seconds = 0.0;
    double started_at = 0.0;
    std::uint64_t started_frame = 0;
    std::shared_ptr<const Operation> operation;
};

/// A timed routine: a C++20 coroutine that returns `Routine`. It starts suspended; the engine's
/// `start_routine` runs its body at once up to the first `co_await`. Move-only: destroying the
/// handle destroys the coroutine frame, which runs its locals' destructors (that is how routines
/// end when their object is deactivated or destroyed). A routine may `co_await` another
/// `Routine`, which then runs to its end before the caller goes on.
class Routine {
public:
    struct promise_type {
        Wait wait;
        std::coroutine_handle<promise_type> child;  ///< a nested routine being awaited (owned)
        const Time* clock = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
        ~promise_type() {
            if (child) child.destroy();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle release() { return std::exchange(handle_, {}); }

    /// Awaiting a routine from another routine runs it at once, on the caller's clock.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{release()}; }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits this many seconds of game time (frozen while the time scale is 0).
detail::WaitAwaiter wait_seconds(double seconds);
/// Waits this many seconds of real time, whatever the time scale.
detail::WaitAwaiter wait_realtime(double seconds);
/// Waits until the next frame's routine pass.
detail::WaitAwaiter next_frame();
/// Waits until the end of this frame, after drawing.
detail::WaitAwaiter end_of_frame();
/// Waits until the operation is done; goes on at once when it already is.
struct OperationAwaiter {
    std::shared_ptr<const Operation> operation;
    bool await_ready() const { return !operation || operation->done(); }
    void await_suspend(Routine::Handle handle) noexcept;
    void await_resume() const noexcept {}
};
inline OperationAwaiter operator co_await(std::shared_ptr<const Operation> operation) {
    return OperationAwaiter{std::move(operation)};
}
template <typename T>
    requires std::derived_from<T, Operation>
OperationAwaiter operator co_await(const std::shared_ptr<T>& operation) {
    return OperationAwaiter{operation};
}

}  // namespace platform::engine
