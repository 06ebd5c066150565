/*
 * Holds calls with the real time they fall due and runs them from a behaviour on an object under
 * the persistent root. `DeferredCalls` owns the queue and the behaviour only watches it, so calls
 * still pending when the last owner goes are dropped.
 */
#include "platform/services/deferred_calls.hpp"

#include <vector>

#include "platform/engine/engine.hpp"

namespace platform::services {

struct DeferredCalls::Queue {
    explicit Queue(engine::Engine& e) : engine(e) {}

    engine::Engine& engine;
    struct Call {
        double due;
        std::function<void()> run;
    };
    std::vector<Call> calls;

    void run_due() {
        const double now = engine.time().real_time;
        // The due calls leave the list before they run, since one may call `later` and grow
        // `calls` during the loop.
        std::vector<Call> due;
        std::erase_if(calls, [&](Call& call) {
            if (call.due > now) return false;
            due.push_back(std::move(call));
            return true;
        });
        for (Call& call : due) call.run();  // what they add waits for a later frame
    }
};

namespace {
class DueCallsRunner final : public engine::Behaviour {
public:
    explicit DueCallsRunner(std::weak_ptr<DeferredCalls::Queue> queue) : queue_(std::move(queue)) {}
    void on_frame() override {
        // The lock keeps the queue alive through `run_due` even if a call destroys its owner.
        if (auto queue = queue_.lock()) queue->run_due();
    }

private:
    std::weak_ptr<DeferredCalls::Queue> queue_;
};
}  // namespace

DeferredCalls::DeferredCalls(engine::Engine& engine, std::string object_name) : queue_(std::make_shared<Queue>(engine)) {
    const engine::Template runner{object_name, {}, [weak = std::weak_ptr<Queue>(queue_)](engine::Object& object) {
                                      object.add<DueCallsRunner>(weak);
                                  }};
    engine.instantiate(runner, &engine.persistent().root()).set_name(std::move(object_name));
}

void DeferredCalls::later(double seconds, std::function<void()> call) {
    queue_->calls.push_back({queue_->engine.time().real_time + seconds, std::move(call)});
}

}  // namespace platform::services
