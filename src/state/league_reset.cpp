#include "state/league_reset.hpp"

#include "platform/store/store.hpp"
#include "state/keys.hpp"

namespace state {

void league_reset(platform::store::Store& store) {
    // One loop over team indexes 0..13: it covers the round statuses 1..13 and also writes "Ronda_0".
    for (int p = 0; p < team_count; ++p) {
        for (std::string_view prefix :
             {keys::pontos, keys::vitoria, keys::derrota, keys::empate, keys::nr_jogos, keys::ronda, keys::resultado}) {
            store.set_int(keys::composed(prefix, p), 0);
        }
    }
    store.set_int(keys::jornada_2, 0);
    store.set_int(keys::epoca_encerrada, 0);
    store.set_int(keys::jogo_por_registar, 0);
}

}  // namespace state
