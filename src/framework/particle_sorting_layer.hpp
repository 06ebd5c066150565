#pragma once

#include <string>

#include "platform/engine/behaviour.hpp"

namespace game_core {

/// Puts the particle effect of its object in a drawing layer, at an order within it.
class particleSortingLayer final : public platform::engine::Behaviour {
public:
    int order = 0;
    std::string layerName{"foreground"};

    /// Layer set-up; warns when the object has no particle effect.
    void on_start() override;
};

}  // namespace game_core
