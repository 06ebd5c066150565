#pragma once

#include <functional>
#include <utility>

#include "platform/engine/behaviour.hpp"

namespace screens {

/// Screen data's own set-up, run when its screen starts: behaviours start in hierarchy order,
/// so placed after an object it sees what that object's behaviours did at their start (the
/// table's controller booking the round, say).
class OnStart final : public platform::engine::Behaviour {
public:
    explicit OnStart(std::function<void()> run) : run_(std::move(run)) {}
    void on_start() override { run_(); }

private:
    std::function<void()> run_;
};

}  // namespace screens
