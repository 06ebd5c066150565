#pragma once

#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/services/wall_clock.hpp"

namespace platform::ui {
class TextLabel;
}

/// Shows on its label when the reminder is next due ("Next reminder: 24/12/2026 at 20:35").
class NextReminder final : public platform::engine::Behaviour {
public:
    platform::ui::TextLabel* label = nullptr;

    void on_start() override;

    /// The line for a reminder due at `when` (local time), or for none.
    static std::string describe(const std::optional<platform::services::WallClock::time_point>& when);
};
