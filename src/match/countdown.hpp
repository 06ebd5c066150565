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
    /// Holds play with nothing counted until `start` (a hint before the first kick-off).
    void hold();
    /// True from `start` until the last beat has passed, and while held.
    bool running() const { return held_ || left_ > 0.0f; }
    bool holding() const { return held_; }

    void on_frame() override;

private:
    void show();
    float left_ = 0.0f;  ///< real seconds of the count still to go
    bool held_ = false;
    game_core::ShownNumber<int> shown_;
};

}  // namespace netstop
