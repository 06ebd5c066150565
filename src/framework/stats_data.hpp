#pragma once

#include <string>

#include "platform/engine/behaviour.hpp"

namespace game_core {

/// Shows one stored value on its object's text label each time the object is activated: the
/// string under `variableName` when not empty, else the int as "00" unless that is "00", else
/// the float as "00.00" unless that is "00.00", else "-".
class StatsData final : public platform::engine::Behaviour {
public:
    std::string variableName;

    void on_activate() override;

    /// The text shown for the value stored under `key`.
    static std::string text_for(std::string_view key);
};

}  // namespace game_core
