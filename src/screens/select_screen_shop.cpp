#include <string>

#include "art/sounds.hpp"
#include "career/canvas_button.hpp"
#include "career/compras.hpp"
#include "career/dados.hpp"
#include "career/ler_cenas.hpp"
#include "platform/engine/object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text_label.hpp"
#include "screens/screen_parts.hpp"
#include "screens/select_screen_parts.hpp"
#include "screens/theme.hpp"

namespace screens::select {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::HorizontalAlign;
using platform::ui::Rect;

namespace {

constexpr Color white{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color cell_colour{0.09f, 0.27f, 0.18f, 1.0f};
constexpr Color lock_colour{0.30f, 0.24f, 0.10f, 1.0f};

// The grid of gloves: three to a row, the gold pair alone in the middle of the last.
namespace grid {
constexpr float top = 210.0f;
constexpr float width = 200.0f;
constexpr float height = 250.0f;
constexpr float step_x = 216.0f;
constexpr float step_y = 266.0f;
constexpr float left = 16.0f;

Rect cell(int glove) {
    const int row = glove / 3;
    const int column = glove == 6 ? 1 : glove % 3;
    return {left + static_cast<float>(column) * step_x, top + static_cast<float>(row) * step_y, width, height};
}
}  // namespace grid

using Handler = void (Compras::*)();
constexpr Handler padlock_handlers[glove_count] = {&Compras::Cadeado_0, &Compras::Cadeado_1, &Compras::Cadeado_2, &Compras::Cadeado_3,
                                                   &Compras::Cadeado_4, &Compras::Cadeado_5, &Compras::Cadeado_6};

// The confirmation panel: the shared yes-or-no question, with the not-enough text over its
// question. Yes pays, and `Pagar` itself closes the panel, only when the purchase went
// through; No (and Esc) cancels, which puts the question back.
void build_question(Object& root, Compras& shop) {
    const std::string name = "PanelConfirmarCompra";
    Object& question = add_question(root, name, "Buy these gloves?", nullptr);
    Object& card = *question.child(name + "_Cartão");
    Object& asked = *card.child(name + "_Texto");
    auto& short_of_coins = add_label(card, "Donthavemoneytext", Rect{30.0f, 30.0f, 520.0f, 200.0f},
                                     {.font_size = 32.0f, .color = theme::gold, .bold = true},
                                     "Not enough coins yet. Play matches and catch coins to earn more.");
    short_of_coins.wrap = true;
    short_of_coins.object().set_active(false);

    auto& yes = *card.child(name + "_Yes")->get<platform::ui::Button>();
    yes.on_click.clear();
    yes.bind([&shop] { shop.Pagar(); });
    card.child(name + "_No")->get<platform::ui::Button>()->bind([&shop] { shop.CancelarCompra(); });

    shop.PanelConfirmarCompra = &question;
    shop.Buyitemtext = &asked;
    shop.Donthavemoneytext = &short_of_coins.object();
}

// One glove's cell: its picture and name, then its padlock with the cost while it is for
// sale, or the button that starts the match in it.
void build_cell(Object& shop_card, Compras& shop, int glove, platform::ui::TextLabel& question) {
    const Glove& look = gloves[static_cast<std::size_t>(glove)];
    const std::string suffix = std::to_string(glove);
    Object& cell = add_panel(shop_card, "Luva_" + suffix, grid::cell(glove), cell_colour, 16.0f).object();
    auto& picture = add_panel(cell, "Luva_Imagem_" + suffix, Rect{10.0f, 24.0f, 180.0f, 60.0f}, white);
    picture.sprite = glove_picture(glove);
    add_label(cell, "Luva_Nome_" + suffix, Rect{4.0f, 96.0f, 192.0f, 40.0f}, {.font_size = 24.0f, .color = theme::text, .bold = true},
              look.name);

    const Rect control{16.0f, 148.0f, 168.0f, 86.0f};
    const TextStyle caption{.font_size = 30.0f, .color = theme::text, .bold = true};
    auto& choice = add_button(cell, "BotãoDesbloqueado_" + suffix, control, theme::go, "Play", caption);
    auto& start = choice.object().add<CanvasButton>();
    start.saveId = true;
    start.buttonID = glove;
    start.sceneName = "field";
    choice.bind([&start] { start.OnClickEvent(); });
    shop.BotãoDesbloqueado.push_back(&choice.object());

    if (look.cost == 0) {  // the keeper's own pair
        shop.BotãoCadeado.push_back(nullptr);
        return;
    }
    choice.object().set_active(false);
    Object& padlock = add_panel(cell, "BotãoCadeado_" + suffix, control, lock_colour, control.height / 4.0f).object();
    auto& lock = add_panel(padlock, "Cadeado_Imagem_" + suffix, Rect{12.0f, 12.0f, 52.0f, 62.0f}, white);
    lock.sprite = "padlock";
    lock.raycast_target = false;
    add_label(padlock, "Cadeado_Custo_" + suffix, Rect{68.0f, 0.0f, 96.0f, control.height},
              {.font_size = 32.0f, .color = theme::gold, .bold = true}, std::to_string(look.cost));
    const Handler handler = padlock_handlers[glove];
    padlock.add<platform::ui::Button>().bind([&shop, &question, handler, look] {
        question.text = std::string("Buy the ") + look.name + " gloves for " + std::to_string(look.cost) + " coins?";
        (shop.*handler)();
    });
    shop.BotãoCadeado.push_back(&padlock);
}

}  // namespace

void build_shop(Object& root, LerCenas& hub) {
    const Rect card{24.0f, 90.0f, 672.0f, 1120.0f};
    Object& face = add_overlay(root, "Panel_Luvas", card, "Gloves shop", [&hub] { hub.PanelLuvas_OFF(); });
    Object& panel = *face.parent();
    hub.Panel_Luvas = &panel;
    auto& shop = panel.add<Compras>();
    auto& conceded = panel.add<Dados>();
    shop.clip1 = art::sound("purchase");

    // The balance and the goals let in so far.
    add_panel(face, "Loja_Moeda", Rect{32.0f, 100.0f, 40.0f, 40.0f}, white).sprite = "coin";
    shop.moedas = &add_label(face, "Loja_moedas", Rect{80.0f, 92.0f, 200.0f, 56.0f},
                             {.font_size = 34.0f, .color = theme::gold, .align = HorizontalAlign::left, .bold = true}, "0");
    add_label(face, "Dados_Legenda", Rect{300.0f, 92.0f, 260.0f, 56.0f},
              {.font_size = 22.0f, .color = theme::muted, .align = HorizontalAlign::right, .bold = true}, "Goals let in, all time");
    conceded.GolosSofridosText = &add_label(face, "GolosSofridosText", Rect{568.0f, 92.0f, 80.0f, 56.0f},
                                            {.font_size = 34.0f, .color = theme::text, .align = HorizontalAlign::left, .bold = true}, "0");
    add_label(face, "Loja_Dica", Rect{24.0f, 150.0f, 624.0f, 44.0f}, {.font_size = 22.0f, .color = theme::muted},
              "Unlock a pair with coins; its Play starts the match in it.");

    build_question(root, shop);
    auto& question = *shop.Buyitemtext->get<platform::ui::TextLabel>();
    for (int glove = 0; glove < glove_count; ++glove) {
        shop.Custo.push_back(gloves[static_cast<std::size_t>(glove)].cost);
        build_cell(face, shop, glove, question);
    }
}

}  // namespace screens::select
