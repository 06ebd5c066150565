#pragma once

#include "platform/engine/behaviour.hpp"

namespace netstop {

/// The keeper's counters: a ball entering its area is a save (sound and the gloves' save
/// animation), a coin is caught (sound). Neither is taken out of play here.
class PlayerController final : public platform::engine::Behaviour {
public:
    int collectedObjects = 0;       ///< balls touched since the last level-up (the match resets it)
    int totalCollectedObjects = 0;  ///< every ball touched this match
    int coins = 0;                  ///< coins touched this match

    /// Finds the child "glove" again each time the keeper is activated.
    void on_activate() override;
    void on_trigger_enter(platform::engine::Object& other) override;
    /// The save animation: the trigger "stopped" of the gloves' animator, when there is one.
    void OnObjectCollision();

private:
    platform::engine::Object* _gloves = nullptr;
};

}  // namespace netstop
