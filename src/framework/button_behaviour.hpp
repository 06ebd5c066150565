#pragma once

#include "platform/engine/behaviour.hpp"

namespace game_core {

/// The base of the framework's buttons: a pointer press on the object's collider, or a call of
/// `OnClickEvent` from an interface button, runs `action`.
class ButtonBehaviour : public platform::engine::Behaviour {
public:
    /// For interface buttons: the same as a press.
    void OnClickEvent() { action(); }
    void on_pointer_down(const platform::engine::PointerEvent&) override { action(); }

    /// What a press does; nothing in the base.
    virtual void action() {}
};

/// Inverts the game's pause flag.
class PauseButton final : public ButtonBehaviour {
public:
    void action() override;
};

}  // namespace game_core
