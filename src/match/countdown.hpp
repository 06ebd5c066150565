#pragma once

#include "framework/shown_number.hpp"
#include "platform/engine/behaviour.hpp"

namespace platform::ui {
class TextLabel;
}

namespace netstop {

/// The 3-2-1 before play starts or goes on: shows `label` with "3", "2", "1", one beat of real
/// time each (the match holds its time meanwhile, so game time cannot count it), then hides it.
/// The kick-off of a match and every resume after a pause run it.
class Countdown final : public platform::engine::Behaviour {
public:
    platform::ui::TextLabel* label = nullptr;  ///< what shows the count; hidden between counts
    int from = 3;                              ///< the first number shown
    float beat = 0.8f;                         ///< real seconds each number stays

    /// Starts the count from `from` again, whatever it was doing.
    void start();
    /// Stops the count and hides its label (a pause in the middle of it).
    void stop();
    /// True from `start` until the last beat has passed.
    bool running() const { return left_ > 0.0f; }

    void on_frame() override;

private:
    void show();
    float left_ = 0.0f;  ///< real seconds of the count still to go
    game_core::ShownNumber<int> shown_;
};

}  // namespace netstop
