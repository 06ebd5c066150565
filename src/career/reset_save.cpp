/*
 * Overwrites the saved state key by key with empty texts and zeros, leaving the league to
 * `league_reset`, and saves once after the last write.
 */
#include "career/reset_save.hpp"

#include "platform/store/store.hpp"
#include "state/keys.hpp"
#include "state/league_reset.hpp"

namespace career {

void reset_save(platform::store::Store& store) {
    namespace keys = state::keys;
    state::league_reset(store);
    store.set_string(keys::equipa_selecionada_nome, "");
    store.set_int(keys::equipa_selecionada_index, 0);
    for (int i = 0; i < state::team_count; ++i) store.set_string(keys::composed(keys::equipa, i), "");
    for (const auto key : {keys::season, keys::coins, keys::selected_id, keys::score, keys::super_score, keys::level, keys::contar,
                           keys::continuar_jogo, keys::arquivo_total, keys::arquivo_fechado}) {
        store.set_int(key, 0);
    }
    // Must cover every glove that can be bought, or a purchase beyond index 6 would survive the
    // reset.
    constexpr int gloves = 7;  // "cadeado_0" to "cadeado_6"
    // The glove shop counts a stored 1 as bought, so 0 locks the pair again.
    for (int g = 0; g < gloves; ++g) store.set_int(keys::composed(keys::cadeado, g), 0);
    store.save();
}

}  // namespace career
