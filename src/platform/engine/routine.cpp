/*
 * Runs coroutines over many frames. start() takes over a routine's handle and runs it to its first
 * suspension; resume() then goes on, in each pass, with those whose wait is over. Awaiting stores
 * a wait in the promise of the routine that suspends, while a nested routine hangs from its
 * caller's promise, forming a chain of which only the deepest link is tested and resumed. Slots
 * are reached by index and removed only while no routine is running, because a running routine may
 * start or stop others.
 */
#include "platform/engine/routine.hpp"

#include <algorithm>

#include "platform/engine/routine_runner.hpp"
#include "platform/log/log.hpp"

namespace platform::engine {
namespace {

void report(Routine::Handle handle) {
    auto& error = handle.promise().error;
    if (!error) return;
    try {
        // The exchange empties the promise's error, so it is logged once. Rethrowing is the way to
        // get at the message inside an exception_ptr.
        std::rethrow_exception(std::exchange(error, nullptr));
    } catch (const std::exception& e) {
        log::error("A routine ended with an error: {}", e.what());
    } catch (...) {
        log::error("A routine ended with an unknown error");
    }
}

Routine::Handle deepest(Routine::Handle handle) {
    while (handle.promise().child) handle = handle.promise().child;
    return handle;
}

// `leaf` must lie below `root` in the chain; for the root itself the walk would run off the end.
Routine::Handle parent_of(Routine::Handle root, Routine::Handle leaf) {
    while (root.promise().child != leaf) root = root.promise().child;
    return root;
}

// Asked of every waiting routine twice a frame: inlined into the passes.
[[gnu::always_inline]] inline bool ready(const Wait& wait, RoutineRunner::Pass pass, const Time& clock) {
    using Kind = Wait::Kind;
    // Summed frame times can fall just short of a round figure: ten steps of 0.1 add up to
    // 0.9999999999999999, and without the margin a wait of 1 second would last a frame longer.
    constexpr double epsilon = 1e-9;
    // Only end-of-frame waits go on in this pass; even a wait of kind none is left for the frame
    // pass.
    if (pass == RoutineRunner::Pass::end_of_frame) {
        return wait.kind == Kind::end_of_frame && clock.frame >= wait.started_frame;
    }
    switch (wait.kind) {
        case Kind::none: return true;
        case Kind::next_frame: return clock.frame > wait.started_frame;
        case Kind::end_of_frame: return false;
        case Kind::game_seconds:
            // The frame test makes a wait of 0 seconds still last until a later frame.
            return clock.frame > wait.started_frame && clock.game_time - wait.started_at + epsilon >= wait.seconds;
        case Kind::real_seconds:
            return clock.frame > wait.started_frame && clock.real_time - wait.started_at + epsilon >= wait.seconds;
        case Kind::operation: return !wait.operation || wait.operation->done();
    }
    return true;
}

}  // namespace

bool Routine::Awaiter::await_suspend(Handle parent) {
    // Handed over before the first resume, because a wait asked for in the nested body is stamped
    // from this clock.
    child.promise().clock = parent.promise().clock;
    child.resume();
    if (child.done()) {
        // The error stops here: it is logged, and the caller goes on as after a normal end.
        report(child);
        child.destroy();
        return false;  // the nested routine ended at once: go on without suspending
    }
    // From here the caller's promise owns the nested frame and destroys it with itself.
    parent.promise().child = child;
    parent.promise().wait = {};
    return true;
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle handle) noexcept {
    const Time* clock = handle.promise().clock;
    if (clock) {
        // A wait for the end of frame asked during the end-of-frame pass means the next one.
        wait.started_frame = clock->frame + (wait.kind == Wait::Kind::end_of_frame && clock->in_end_of_frame ? 1 : 0);
        // Only the two waits in seconds read this, each against the clock it was stamped from.
        wait.started_at = wait.kind == Wait::Kind::real_seconds ? clock->real_time : clock->game_time;
    }
    handle.promise().wait = wait;
}
}  // namespace detail

detail::WaitAwaiter wait_seconds(double seconds) { return {Wait{.kind = Wait::Kind::game_seconds, .seconds = seconds}}; }
detail::WaitAwaiter wait_realtime(double seconds) { return {Wait{.kind = Wait::Kind::real_seconds, .seconds = seconds}}; }
detail::WaitAwaiter next_frame() { return {Wait{.kind = Wait::Kind::next_frame}}; }
detail::WaitAwaiter end_of_frame() { return {Wait{.kind = Wait::Kind::end_of_frame}}; }

void OperationAwaiter::await_suspend(Routine::Handle handle) noexcept {
    // No stamp is needed, since ready() asks only whether the operation is done.
    handle.promise().wait = Wait{.kind = Wait::Kind::operation, .operation = std::move(operation)};
}

// --- RoutineRunner ---------------------------------------------------------------------------

RoutineRunner::Id RoutineRunner::start(Routine routine, const Time& clock, const void* owner) {
    if (!routine.valid()) return 0;
    Routine::Handle handle = routine.release();
    // The promise keeps the clock's address, so the clock must outlive the routine.
    handle.promise().clock = &clock;
    const Id id = next_id_++;
    slots_.push_back({handle, id, owner});
    const std::size_t index = slots_.size() - 1;
    Wait first{.kind = Wait::Kind::none};
    handle.promise().wait = first;
    // A wait of kind none is ready in the frame pass, so the body starts right here. A routine
    // that ends during this first run gives 0, as there is nothing left to stop.
    return advance(index, Pass::frame, clock) ? id : 0;
}

bool RoutineRunner::advance(std::size_t index, Pass pass, const Time& clock) {
    // A routine may start another from its own body, which enters advance() again, so the outer
    // index is put back afterwards.
    const std::size_t previous = std::exchange(running_, index);
    bool alive = true;
    while (true) {
        // Looked up by index on each turn, since the resumed body may start routines and make
        // slots_ reallocate.
        Routine::Handle root = slots_[index].handle;
        Routine::Handle leaf = deepest(root);
        if (!ready(leaf.promise().wait, pass, clock)) break;
        // Cleared before resuming, so that a wait found afterwards is one the body has just asked
        // for.
        leaf.promise().wait = {};
        leaf.resume();
        if (slots_[index].stopped) {
            alive = false;
            break;
        }
        if (!leaf.done()) break;
        report(leaf);
        if (leaf == root) {
            alive = false;
            break;
        }
        // A nested routine ended: its caller goes on at once.
        Routine::Handle parent = parent_of(root, leaf);
        leaf.destroy();
        // With the link cleared, the next turn finds the caller as the deepest routine: in a chain
        // A, B, C, the end of C makes B the one to test.
        parent.promise().child = {};
        parent.promise().wait = {};
    }
    running_ = previous;
    if (!alive) finish(index);
    return alive;
}

void RoutineRunner::finish(std::size_t index) {
    // Destroying the root frame takes the nested ones along through their promises. The emptied
    // slot stays so that indices in use keep their meaning.
    if (slots_[index].handle) slots_[index].handle.destroy();
    slots_[index].handle = {};
    slots_[index].stopped = true;
}

void RoutineRunner::stop_if(auto&& predicate) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].handle || !predicate(slots_[i])) continue;
        // A coroutine frame must not be destroyed while its body is executing, and the running
        // routine may be the one asking to stop.
        if (i == running_) {
            slots_[i].stopped = true;  // destroyed by advance() once it suspends
        } else {
            finish(i);
        }
    }
}

void RoutineRunner::stop(Id id) {
    stop_if([id](const Slot& s) { return s.id == id; });
}

void RoutineRunner::stop_owned_by(const void* owner) {
    stop_if([owner](const Slot& s) { return s.owner == owner; });
}

void RoutineRunner::stop_all() {
    stop_if([](const Slot&) { return true; });
    // While a routine runs, advance() still needs its slot, so the emptied slots are left for
    // compact().
    if (running_ == none) slots_.clear();
}

void RoutineRunner::resume(Pass pass, const Time& clock) {
    if (running_ != none) return;  // no re-entry while one of our routines runs
    if (slots_.empty()) return;     // most objects have none: every frame, twice
    // Routines started during this pass are appended and visited too; their waits were
    // stamped with this frame, so they do not resume before the next one.
    bool ended = false;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // This reference is used only before advance(), whose routine may append a slot and move
        // the vector's storage.
        const Slot& slot = slots_[i];
        if (!slot.handle || slot.stopped) {
            ended = true;
            continue;
        }
        // Most routines are still waiting: test that before setting up a resume.
        if (!ready(deepest(slot.handle).promise().wait, pass, clock)) continue;
        if (!advance(i, pass, clock)) ended = true;
    }
    // Left until the loop is over, because erasing slots earlier would shift those still to be
    // visited.
    if (ended) compact();
}

void RoutineRunner::compact() {
    std::erase_if(slots_, [](const Slot& s) { return !s.handle; });
}

std::size_t RoutineRunner::count() const {
    // A routine that was stopped while running keeps its handle until it suspends, but no longer
    // counts.
    return static_cast<std::size_t>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.handle && !s.stopped; }));
}

}  // namespace platform::engine
