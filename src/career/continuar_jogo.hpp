#pragma once

#include "platform/engine/behaviour.hpp"

namespace platform::engine {
class Object;
}

/// The menu's Continue: back to the stored career on the table, or, when there is none, a
/// notice for two seconds.
class ContinuarJogo final : public platform::engine::Behaviour {
public:
    platform::engine::Object* Informação = nullptr;  ///< the notice that there is nothing to continue

    /// With a stored team name: the table, as a continue entry. Without: the notice.
    void Continuar_Jogo();
    /// Shows the notice, waits two seconds of game time, hides it. Each press starts its own.
    platform::engine::Routine TextoInformativo();
};
