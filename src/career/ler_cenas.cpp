/*
 * Serves the panel buttons and the coin label. Each handler switches one panel on or off by
 * itself, so opening one does not close another. The label is rewritten from the store every
 * frame, so a purchase shows without any notification.
 */
#include "career/ler_cenas.hpp"

#include <string>

#include "framework/show_object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/text_label.hpp"
#include "state/keys.hpp"

using game_core::show;

void LerCenas::on_frame() {
    if (moedas) moedas->text = std::to_string(engine().store().get_int(state::keys::coins));
}

void LerCenas::Load_Tabela() {
    // Stored before the load is asked for, so the table finds the flag set when it starts.
    engine().store().set_int(state::keys::continuar_jogo, 1);
    engine().load_screen("Tabela");
}

void LerCenas::PanelEscritorio_ON() { show(Panel_Escritório, true); }
void LerCenas::PanelEscritorio_OFF() { show(Panel_Escritório, false); }
void LerCenas::PanelMusic_ON() { show(PanelMusic, true); }
void LerCenas::PanelMusic_OFF() { show(PanelMusic, false); }
void LerCenas::PanelHelp_ON() { show(Pannel_Help, true); }
void LerCenas::PanelHelp_OFF() { show(Pannel_Help, false); }
void LerCenas::PanelLuvas_ON() { show(Panel_Luvas, true); }
void LerCenas::PanelLuvas_OFF() { show(Panel_Luvas, false); }
