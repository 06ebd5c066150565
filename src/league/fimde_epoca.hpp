#pragma once

#include "platform/engine/behaviour.hpp"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class TextLabel;
}

/// The season end on the table screen: the trophy action names the champion, pays the player's
/// title bonus and raises the season, once per finished league; the new-season action clears
/// the league.
class FimdeEpoca final : public platform::engine::Behaviour {
public:
    platform::engine::Object* Panel_Trofeu = nullptr;  ///< the trophy panel
    platform::ui::TextLabel* Campeão = nullptr;        ///< the champion line on the panel
    int saldo = 0;  ///< the balance after the title bonus
    int epoca = 0;  ///< the new season number

    /// Once round 13 has been played: shows the panel and the champion; the first time for this
    /// league, also pays 50 coins when the champion carries the player's team name and raises
    /// the season.
    void FimdeEpoca_Trofeu();
    /// Hides the panel; the season stays finished, its end still on offer.
    void Fechar_Trofeu();
    /// Hides the panel and runs the league reset; the season was raised by the trophy action.
    void Nova_Epoca();
};
