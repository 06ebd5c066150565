/*
 * Resumes a stored career or briefly shows a notice, depending on has_career.
 */
#include "career/continuar_jogo.hpp"

#include "career/career_start.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/object.hpp"
#include "platform/store/store.hpp"
#include "state/keys.hpp"

void ContinuarJogo::Continuar_Jogo() {
    auto& store = engine().store();
    if (!career::has_career(store)) {
        start_routine(TextoInformativo());
        return;
    }
    // Set before the load, so the mark is already in the store when the table screen starts.
    store.set_int(state::keys::continuar_jogo, 1);
    engine().load_screen("Tabela");
}

platform::engine::Routine ContinuarJogo::TextoInformativo() {
    if (Informação) Informação->set_active(true);
    co_await platform::engine::wait_seconds(2.0);
    if (Informação) Informação->set_active(false);
}
