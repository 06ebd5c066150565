/*
 * Sells gloves against the coin balance in the store. A padlock press selects a glove in Cadeado
 * and opens the confirmation panel; Pagar then charges for that selection, so Cadeado must run
 * first. on_start rebuilds the bought gloves from their stored flags, while on_frame keeps saldo
 * and its label in step with the coins.
 */
#include "career/compras.hpp"

#include "framework/show_object.hpp"
#include "platform/audio/audio.hpp"
#include "platform/engine/engine.hpp"
#include "platform/log/log.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/text_label.hpp"
#include "state/keys.hpp"

namespace keys = state::keys;

namespace {
using game_core::show;
// A list entry the screen left out is skipped.
platform::engine::Object* at(const std::vector<platform::engine::Object*>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
}
}  // namespace

void Compras::on_start() {
    auto& saved = engine().store();
    saldo = saved.get_int(keys::coins);
    for (int a = 0; a < static_cast<int>(BotãoCadeado.size()); ++a) {
        if (saved.get_int(keys::composed(keys::cadeado, a)) == 1) unlock(a);
    }
}

void Compras::on_frame() {
    saldo = engine().store().get_int(keys::coins);
    if (moedas) moedas->text = std::to_string(saldo);
}

void Compras::Cadeado(int k) {
    if (k >= static_cast<int>(Custo.size())) return;  // no price set: not for sale
    x = k;
    custo = Custo[static_cast<std::size_t>(k)];
    platform::log::debug("{}", custo);
    n = x;
    show(PanelConfirmarCompra, true);
}

void Compras::Pagar() {
    auto& saved = engine().store();
    // A balance equal to the cost is enough: 50 coins buy a glove costing 50 and leave 0. On
    // refusal the panel stays open and nothing is stored.
    if (saved.get_int(keys::coins, saldo) < custo) {
        show(Buyitemtext, false);
        show(Donthavemoneytext, true);
        return;
    }
    saldo -= custo;
    saved.set_int(keys::coins, saldo);
    show(PanelConfirmarCompra, false);
    unlock(n);
    saved.set_int(keys::composed(keys::cadeado, n), 1);
    // One save, after both writes, covers the new balance and the bought flag.
    saved.save();
    platform::audio::Audio::of(engine()).play_clip_at_point(clip1, {0.0f, 0.0f, -10.0f}, 1.0f);
}

void Compras::CancelarCompra() {
    show(PanelConfirmarCompra, false);
    show(Buyitemtext, true);
    show(Donthavemoneytext, false);
}

void Compras::unlock(int g) {
    show(at(BotãoCadeado, g), false);
    show(at(BotãoDesbloqueado, g), true);
}
