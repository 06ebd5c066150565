#include "career/career_start.hpp"

#include "career/settings_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/store.hpp"
#include "state/keys.hpp"
#include "state/league_reset.hpp"
#include "state/team_names.hpp"

namespace career {

void start_career(platform::store::Store& store, int team_index, std::string_view team_name) {
    store.set_int(state::keys::equipa_selecionada_index, team_index);
    store.set_string(state::keys::equipa_selecionada_nome, team_name);
    state::league_reset(store);
    store.set_int(state::keys::season, 1);
}

void open_career() {
    auto& store = platform::engine::Engine::current().store();
    if (store.get_string(state::keys::equipa_selecionada_nome).empty()) {
        start_career(store, 0, state::default_team_names[0]);
    } else {
        store.set_int(state::keys::continuar_jogo, 1);
    }
    SettingsManager::music(true);
    SettingsManager::sound(1.0f);
}

}  // namespace career
