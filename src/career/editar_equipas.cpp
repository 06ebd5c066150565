/*
 * Moves team names between the store and the text fields, one key per team index, and ends the
 * career whenever they are written.
 */
#include "career/editar_equipas.hpp"

#include "platform/engine/engine.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/text_input.hpp"
#include "state/keys.hpp"
#include "state/league_reset.hpp"

namespace keys = state::keys;

void Editar_Equipas::on_start() {
    const state::TeamNames names = state::team_names(engine().store(), Nomes_Equipas);
    for (int i = 0; i < state::team_count; ++i) {
        if (Equipas_Field[i]) Equipas_Field[i]->set_text(names[i]);
    }
}

void Editar_Equipas::Gravar() {
    auto& store = engine().store();
    for (int i = 0; i < state::team_count; ++i) {
        // A team without a field keeps the name already stored for it.
        if (Equipas_Field[i]) store.set_string(keys::composed(keys::equipa, i), Equipas_Field[i]->text());
    }
    state::league_reset(store);
    // An int under the name key reads as an empty name: no career to continue until a new game.
    store.set_int(keys::equipa_selecionada_nome, 0);
}

void Editar_Equipas::Repor() {
    for (int i = 0; i < state::team_count; ++i) {
        if (Equipas_Field[i]) Equipas_Field[i]->set_text(Nomes_Equipas[i]);
    }
    // Gravar reads from the fields, so the defaults must be in them first.
    Gravar();
}
