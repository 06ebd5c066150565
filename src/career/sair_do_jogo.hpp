#pragma once

#include "platform/engine/behaviour.hpp"

/// The quit button's handler.
class SairdoJogo final : public platform::engine::Behaviour {
public:
    /// Closes the app after this frame, the normal way: the game saves as it closes.
    void QuitGame();
};
