#pragma once

#include "platform/engine/behaviour.hpp"

/// Opens the store's web page of the maker's other game (the store and the game's id are
/// settings of the build).
class OutrosJogos final : public platform::engine::Behaviour {
public:
    void OtherGames();
};
