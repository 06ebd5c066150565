#include "league/fimde_epoca.hpp"

#include "league/league_store.hpp"
#include "league/label_text.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/object.hpp"
#include "platform/log/log.hpp"
#include "platform/store/store.hpp"
#include "state/keys.hpp"
#include "state/league_reset.hpp"
#include "state/saturating.hpp"

namespace keys = state::keys;

void FimdeEpoca::FimdeEpoca_Trofeu() {
    auto& saved = engine().store();
    if (!league::season_finished(saved)) return;
    if (Panel_Trofeu) Panel_Trofeu->set_active(true);
    const std::string champion = saved.get_string(keys::campeao);
    league::set_text(Campeão, champion + " is the Champion!");
    // A finished league ends once: a second visit, a second press or a start after a quit with
    // the panel open shows the champion again but neither pays nor raises the season again.
    if (saved.get_int(keys::epoca_encerrada) == 1) return;
    // Names are compared, not indexes. No stored player name (the editor clears it) never wins.
    const std::string player = saved.get_string(keys::equipa_selecionada_nome);
    if (!player.empty() && champion == player) {
        saldo = state::saturating_add(saved.get_int(keys::coins), 50);
        saved.set_int(keys::coins, saldo);
    }
    platform::log::info("Season {} ends: {} are the champions", saved.get_int(keys::season), champion);
    epoca = state::saturating_add(saved.get_int(keys::season), 1);
    saved.set_int(keys::season, epoca);
    saved.set_int(keys::epoca_encerrada, 1);
}

void FimdeEpoca::Fechar_Trofeu() {
    if (Panel_Trofeu) Panel_Trofeu->set_active(false);
}

void FimdeEpoca::Nova_Epoca() {
    if (Panel_Trofeu) Panel_Trofeu->set_active(false);
    state::league_reset(engine().store());
}
