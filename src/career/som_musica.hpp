#pragma once

#include "platform/engine/behaviour.hpp"

/// Switches music and sound on when its screen starts, so that a new player, who passes this
/// screen before the first match, hears the game. The music follows at the music player's next
/// physics step; the master volume when the next reader applies it.
class SomMusica final : public platform::engine::Behaviour {
public:
    void on_start() override;
};
