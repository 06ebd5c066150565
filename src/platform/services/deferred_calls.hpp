#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform::engine {
class Engine;
}

namespace platform::services {

/// Work a desktop SDK answers later, between frames, on the engine's real-time clock (a paused
/// game does not hold it). An object of the persistent root runs what has come due each frame.
class DeferredCalls {
public:
    DeferredCalls(engine::Engine& engine, std::string object_name);

    /// Runs `call` in the first frame at least `seconds` of real time from now.
    void later(double seconds, std::function<void()> call);

    struct Queue;

private:
    std::shared_ptr<Queue> queue_;
};

}  // namespace platform::services
