#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/clip.hpp"
#include "platform/engine/behaviour.hpp"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class TextLabel;
}

/// The gloves shop. Glove g is for sale behind its padlock button `BotãoCadeado[g]` at
/// `Custo[g]` coins; once bought ("cadeado_" + g is 1) the padlock is gone for good and its
/// choice button `BotãoDesbloqueado[g]` shows. A padlock opens the confirmation panel;
/// `Pagar` buys when the balance covers the cost, else swaps the question for the
/// not-enough text; `CancelarCompra` closes the panel and puts the question back.
class Compras final : public platform::engine::Behaviour {
public:
    platform::engine::Object* PanelConfirmarCompra = nullptr;
    platform::engine::Object* Donthavemoneytext = nullptr;
    platform::engine::Object* Buyitemtext = nullptr;
    std::vector<platform::engine::Object*> BotãoCadeado;       ///< null where a glove is not for sale
    std::vector<platform::engine::Object*> BotãoDesbloqueado;
    std::vector<int> Custo;
    int custo = 0;  ///< the cost of the glove being bought
    int saldo = 0;  ///< the balance as last read
    platform::ui::TextLabel* moedas = nullptr;
    std::shared_ptr<const platform::audio::Clip> clip1;  ///< the purchase sound

    void on_start() override;
    void on_frame() override;

    void Cadeado_0() { Cadeado(0); }
    void Cadeado_1() { Cadeado(1); }
    void Cadeado_2() { Cadeado(2); }
    void Cadeado_3() { Cadeado(3); }
    void Cadeado_4() { Cadeado(4); }
    void Cadeado_5() { Cadeado(5); }
    void Cadeado_6() { Cadeado(6); }
    void Pagar();
    void CancelarCompra();

private:
    /// Selects glove k for purchase and asks.
    void Cadeado(int k);
    /// Glove g bought: its padlock goes and its choice button shows.
    void unlock(int g);

    int n = 0;      ///< the glove being bought
    int x = 0;      ///< the glove the padlock handler chose
};
