#pragma once

#include "platform/engine/behaviour.hpp"

namespace netstop {

/// Plays its object's audio source when something tagged "Player" collides with it.
class playSound final : public platform::engine::Behaviour {
public:
    void on_collision_enter(platform::engine::Object& other) override;
};

}  // namespace netstop
