#pragma once

#include "platform/engine/behaviour.hpp"

namespace netstop {

/// The goal area "qvk_goal": a ball entering it is a goal conceded (with the goal sound);
/// whatever enters it is taken out of play, so a coin there is removed without counting.
class goalController final : public platform::engine::Behaviour {
public:
    int blinkTimes = 3;                         ///< kept for the screen data; nothing uses it
    platform::engine::Object* timer = nullptr;  ///< kept for the screen data; nothing uses it
    int goals = 0;                              ///< balls that entered the goal this match

    void on_trigger_enter(platform::engine::Object& other) override;
};

}  // namespace netstop
