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

/// Screen data that follows a value read from the store (a map lookup a frame): `show` runs
/// when the screen starts and again in any frame in which `read` gives another value.
class Follow final : public platform::engine::Behaviour {
public:
    Follow(std::function<int()> read, std::function<void(int)> show) : read_(std::move(read)), show_(std::move(show)) {}
    void on_start() override { show_(shown_ = read_()); }
    void on_frame() override {
        if (const int now = read_(); now != shown_) show_(shown_ = now);
    }

private:
    std::function<int()> read_;
    std::function<void(int)> show_;
    int shown_ = 0;
};

}  // namespace screens
