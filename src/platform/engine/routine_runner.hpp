#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/engine/routine.hpp"
#include "platform/engine/time.hpp"

namespace platform::engine {

/// The routines of one scene object, resumed in the order they were started.
class RoutineRunner {
public:
    using Id = std::uint64_t;
    enum class Pass { frame, end_of_frame };

    RoutineRunner() = default;
    ~RoutineRunner() { stop_all(); }
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    /// Runs the routine at once up to its first wait and keeps it, unless it already ended.
    /// Returns its id (0 when it ended at once).
    Id start(Routine routine, const Time& clock, const void* owner = nullptr);
    /// Ends one routine / every routine. A routine that is running right now is ended as soon as
    /// it next suspends.
    void stop(Id id);
    void stop_all();
    void stop_owned_by(const void* owner);
    /// Resumes each routine whose wait is over in this pass.
    void resume(Pass pass, const Time& clock);

    std::size_t count() const;
    /// True when it holds no routine at all (cheaper than a count; ended ones may linger until the next resume).
    bool empty() const { return slots_.empty(); }

private:
    struct Slot {
        Routine::Handle handle;
        Id id = 0;
        const void* owner = nullptr;
        bool stopped = false;
    };
    static constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

    /// Runs slot `index` until it waits again; returns false once it has ended.
    bool advance(std::size_t index, Pass pass, const Time& clock);
    void finish(std::size_t index);
    void stop_if(auto&& predicate);
    void compact();

    std::vector<Slot> slots_;
    std::size_t running_ = none;
    Id next_id_ = 1;
};

}  // namespace platform::engine
