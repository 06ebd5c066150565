#pragma once

#include "platform/engine/behaviour.hpp"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class TextLabel;
}

/// The locker room's hub: shows and hides its four panels, keeps the coin label `moedas` on
/// the stored balance every frame, and leads back to the league table.
class LerCenas final : public platform::engine::Behaviour {
public:
    platform::engine::Object* Panel_Escritório = nullptr;
    platform::engine::Object* PanelMusic = nullptr;
    platform::engine::Object* Pannel_Help = nullptr;
    platform::engine::Object* Panel_Luvas = nullptr;
    platform::ui::TextLabel* moedas = nullptr;

    void on_frame() override;

    /// Back to the table as a continue entry: the round was booked when the table was entered
    /// on the way here, so going back shows the league without booking another one.
    void Load_Tabela();

    void PanelEscritorio_ON();
    void PanelEscritorio_OFF();
    void PanelMusic_ON();
    void PanelMusic_OFF();
    void PanelHelp_ON();
    void PanelHelp_OFF();
    void PanelLuvas_ON();
    void PanelLuvas_OFF();
};
