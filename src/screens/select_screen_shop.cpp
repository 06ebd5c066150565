#include <array>
#include <optional>
#include <string>
#include <vector>

#include "art/sounds.hpp"
#include "career/canvas_button.hpp"
#include "career/compras.hpp"
#include "career/glove_rack.hpp"
#include "career/glove_unlock.hpp"
#include "career/ler_cenas.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/screen.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout.hpp"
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

constexpr Color cell_colour{0.09f, 0.27f, 0.18f, 1.0f};
constexpr Color lock_colour{0.30f, 0.24f, 0.10f, 1.0f};

namespace layout = platform::ui::layout;
using layout::px;

// The shop's card. Standing, from the top: the balance, the hint, and the grid of gloves, three
// to a row, the gold pair alone in the middle of the last. Lying, the balance, the hint and Close
// down the left, the gloves four to a row beside them.
struct ShopCard {
    Rect card, balance, hint;
    std::optional<Rect> close;
    std::vector<Rect> cells;  ///< one a glove
};

constexpr float cell_height = 250.0f;

ShopCard shop_layout(const platform::engine::Screen& screen) {
    const Rect canvas = platform::ui::canvas_area(screen);
    if (screen.orientation() == platform::engine::Orientation::portrait) {
        const Rect card = layout::pad(canvas, {24.0f, 90.0f, 24.0f, 70.0f});
        const std::vector<Rect> band =
            layout::column(layout::inside(card), std::array{px(56.0f).spaced(92.0f), px(60.0f).spaced(-2.0f), px(3 * cell_height + 2 * 16.0f).spaced(4.0f)});
        std::vector<Rect> grid = layout::grid(layout::pad(band[2], {16.0f, 0.0f, 24.0f, 0.0f}), 3, 3, 16.0f, 16.0f);
        grid[6] = grid[7];
        grid.resize(glove_count);
        return {card, layout::pad(band[0], {32.0f, 0.0f, 0.0f, 0.0f}), layout::pad(band[1], layout::sides(24.0f, 0.0f)), std::nullopt, grid};
    }
    const Rect card = layout::pad(canvas, layout::all(20.0f));
    const std::vector<Rect> sides = layout::row(layout::pad(layout::inside(card), {24.0f, 96.0f, 24.0f, 24.0f}), std::array{px(280.0f), layout::fill()}, 24.0f);
    const std::vector<Rect> left = layout::column(sides[0], std::array{px(56.0f), px(240.0f).spaced(16.0f)});
    std::vector<Rect> grid = layout::grid(Rect{sides[1].x, sides[1].y, sides[1].width, 2 * cell_height + 16.0f}, 4, 2, 16.0f, 16.0f);
    grid.resize(glove_count);
    return {card, left[0], left[1], layout::align(sides[0], 240.0f, 76.0f, layout::Align::center, layout::Align::end), grid};
}

using Handler = void (Compras::*)();
constexpr Handler padlock_handlers[glove_count] = {&Compras::Cadeado_0, &Compras::Cadeado_1, &Compras::Cadeado_2, &Compras::Cadeado_3,
                                                   &Compras::Cadeado_4, &Compras::Cadeado_5, &Compras::Cadeado_6};

// The confirmation panel: the shared yes-or-no question, its Yes made Buy in the colour of
// going on (a purchase is what the player came for), with the not-enough text over its
// question. Buy pays, and `Pagar` itself closes the panel, only when the purchase went
// through; No (and Esc) cancels, which puts the question back.
void build_question(Object& root, Compras& shop) {
    const Question question = add_question_card(root, "PanelConfirmarCompra", "Buy these gloves?");
    auto& short_of_coins = add_label(question.card, "Donthavemoneytext", question.text_area,
                                     {.font_size = 32.0f, .color = theme::gold, .bold = true},
                                     "Not enough coins yet. Play matches and catch coins to earn more.");
    short_of_coins.wrap = true;
    short_of_coins.object().set_active(false);

    question.yes.face.color = theme::go;
    question.yes.caption.text = "Buy";
    question.yes.button.bind([&shop] { shop.Pagar(); });
    question.no.button.bind([&shop] { shop.CancelarCompra(); });

    shop.PanelConfirmarCompra = &question.object;
    shop.Buyitemtext = &question.text.object();
    shop.Donthavemoneytext = &short_of_coins.object();
}

// Inside a cell: the picture and name, then two rows of controls.
struct Cell {
    Rect picture, name, first, second;
};

Cell cell_layout(const Rect& cell) {
    const std::vector<Rect> band = layout::column(
        layout::inside(cell), std::array{px(60.0f).spaced(14.0f), px(36.0f).spaced(4.0f), px(56.0f).spaced(4.0f), px(56.0f).spaced(10.0f)});
    const auto controls = [](const Rect& line) { return layout::pad(line, layout::sides(12.0f, 0.0f)); };
    return {layout::pad(band[0], layout::sides(10.0f, 0.0f)), layout::pad(band[1], layout::sides(4.0f, 0.0f)), controls(band[2]),
            controls(band[3])};
}

// One glove's cell: its picture and name, then, while it is for sale, its padlock with the
// price and under it what is missing or that it can be bought; once owned, Equip (or the
// "Worn" mark of the pair the keeper wears) and the Play that starts the match in it.
void build_cell(Object& shop_card, const Rect& area, Compras& shop, GloveRack& rack, int glove, platform::ui::TextLabel& question) {
    const Glove& look = gloves[static_cast<std::size_t>(glove)];
    const std::string suffix = std::to_string(glove);
    const Cell rows = cell_layout(area);
    Object& cell = add_panel(shop_card, "Luva_" + suffix, area, cell_colour, 16.0f).object();
    auto& picture = add_panel(cell, "Luva_Imagem_" + suffix, rows.picture, theme::untinted);
    picture.sprite = glove_picture(glove);
    add_label(cell, "Luva_Nome_" + suffix, rows.name, {.font_size = theme::text_size::body, .color = theme::text, .bold = true},
              look.name);

    GloveRack::Pair pair{.cost = look.cost};
    const TextStyle caption{.font_size = 28.0f, .color = theme::text, .bold = true};
    auto& equip = add_button(cell, "Equipar_" + suffix, rows.first, theme::control, "Equip", caption);
    equip.bind([&rack, glove] { rack.equip(glove); });
    pair.equip = &equip.object();
    auto& worn = add_label(cell, "Calçadas_" + suffix, rows.first, {.font_size = 28.0f, .color = theme::gold, .bold = true},
                           "✓ Worn");
    pair.worn = &worn.object();

    auto& choice = add_button(cell, "BotãoDesbloqueado_" + suffix, rows.second, theme::go, "Play", caption);
    auto& start = choice.object().add<CanvasButton>();
    start.saveId = true;
    start.buttonID = glove;
    start.sceneName = "field";
    choice.bind([&start] { start.OnClickEvent(); });
    shop.BotãoDesbloqueado.push_back(&choice.object());

    if (look.cost == 0) {  // the keeper's own pair
        shop.BotãoCadeado.push_back(nullptr);
        rack.pairs.push_back(pair);
        return;
    }
    choice.object().set_active(false);
    // The padlock: its picture, a coin and the price across the first row.
    const Rect& price = rows.first;
    Object& padlock = add_panel(cell, "BotãoCadeado_" + suffix, price, lock_colour, price.height / 4.0f).object();
    const std::vector<Rect> parts =
        layout::row(layout::pad(layout::inside(price), {14.0f, 0.0f, 4.0f, 0.0f}), std::array{px(34.0f), px(32.0f).spaced(8.0f), px(76.0f)}, 4.0f);
    auto& lock = add_panel(padlock, "Cadeado_Imagem_" + suffix, layout::align(parts[0], 34.0f, 40.0f), theme::untinted);
    lock.sprite = "padlock";
    lock.raycast_target = false;
    add_panel(padlock, "Cadeado_Moeda_" + suffix, layout::align(parts[1], 32.0f, 32.0f), theme::untinted).sprite = "coin";
    add_label(padlock, "Cadeado_Custo_" + suffix, parts[2],
              {.font_size = 30.0f, .color = theme::gold, .align = HorizontalAlign::left, .bold = true}, std::to_string(look.cost));
    // Under the price, in the padlock's own row set: gone with the padlock once bought.
    pair.offer = &add_label(padlock, "Cadeado_Falta_" + suffix,
                            layout::relative_to(price, layout::pad(Rect{0.0f, rows.second.y, area.width, rows.second.height}, layout::sides(2.0f, 0.0f))),
                            {.font_size = 21.0f, .color = theme::muted, .bold = true});
    const Handler handler = padlock_handlers[glove];
    auto& press = padlock.add<platform::ui::Button>();
    press.bind([&shop, &question, handler, look] {
        question.text = std::string("Buy the ") + look.name + " gloves for " + std::to_string(look.cost) + " coins?";
        (shop.*handler)();
    });
    pair.padlock = &press;
    shop.BotãoCadeado.push_back(&padlock);
    rack.pairs.push_back(pair);
}

// The card that celebrates a pair just bought: the pair large, its name, a burst of coins
// around it, "Wear them" (which equips the pair) and Close.
void build_unlock_card(Object& root, GloveRack& rack) {
    const std::string name = "Luvas_Novas";
    const Rect canvas = platform::ui::canvas_area(root.screen());
    const Rect card = root.screen().orientation() == platform::engine::Orientation::portrait ? layout::pad(canvas, {60.0f, 330.0f, 60.0f, 350.0f})
                                                                                             : layout::align(canvas, 600.0f, 600.0f);
    Object& face = add_titled_panel(root, name, card, "New gloves!");
    auto& unlock = face.parent()->add<GloveUnlock>();
    unlock.fanfare = art::sound("fanfare");
    // Under the title: the pair, its name, Wear them.
    const std::vector<Rect> band =
        layout::column(layout::inside(card), std::array{px(120.0f).spaced(110.0f), px(90.0f).spaced(20.0f), px(96.0f).spaced(30.0f)});
    const Rect picture = layout::align(band[0], 360.0f, band[0].height);
    for (int i = 0; i < 12; ++i) {
        auto& spark = add_panel(face, name + "_Faísca_" + std::to_string(i), layout::align(picture, 28.0f, 28.0f), theme::untinted);
        spark.sprite = "coin";
        spark.raycast_target = false;
        unlock.sparks.push_back(&spark);
    }
    unlock.picture = &add_panel(face, name + "_Imagem", picture, theme::untinted);
    unlock.caption = &add_label(face, name + "_Texto", layout::pad(band[1], layout::sides(24.0f, 0.0f)),
                                {.font_size = 32.0f, .color = theme::text, .bold = true});
    unlock.caption->wrap = true;
    auto& wear = add_button(face, name + "_Calçar", layout::align(band[2], 320.0f, band[2].height), theme::go, "Wear them",
                            {.font_size = 32.0f, .color = theme::text, .bold = true});
    wear.bind([&rack, &unlock] {
        rack.equip(unlock.glove());
        unlock.object().set_active(false);
    });
    rack.on_unlocked = [&unlock](int glove) {
        unlock.celebrate(glove, glove_picture(glove), gloves[static_cast<std::size_t>(glove)].name);
    };
}

}  // namespace

void build_shop(Object& root, LerCenas& hub) {
    const ShopCard parts = shop_layout(root.screen());
    Object& face = add_titled_panel(root, "Panel_Luvas", parts.card, "Gloves shop", [&hub] { hub.PanelLuvas_OFF(); }, parts.close);
    Object& panel = *face.parent();
    hub.Panel_Luvas = &panel;
    auto& shop = panel.add<Compras>();
    auto& rack = panel.add<GloveRack>();
    shop.clip1 = art::sound("purchase");

    const std::vector<Rect> balance = layout::row(parts.balance, std::array{px(40.0f), px(200.0f)}, 8.0f);
    add_panel(face, "Loja_Moeda", layout::align(balance[0], 40.0f, 40.0f), theme::untinted).sprite = "coin";
    shop.moedas = &add_label(face, "Loja_moedas", balance[1],
                             {.font_size = 34.0f, .color = theme::gold, .align = HorizontalAlign::left, .bold = true}, "0");
    add_label(face, "Loja_Dica", parts.hint, {.font_size = theme::text_size::caption, .color = theme::muted},
              "Gloves change how your keeper looks. Buy a pair with coins, then Equip it, or Play in it at once.")
        .wrap = true;

    build_question(root, shop);
    auto& question = *shop.Buyitemtext->get<platform::ui::TextLabel>();
    for (int glove = 0; glove < glove_count; ++glove) {
        shop.Custo.push_back(gloves[static_cast<std::size_t>(glove)].cost);
        build_cell(face, parts.cells[static_cast<std::size_t>(glove)], shop, rack, glove, question);
    }
    build_unlock_card(root, rack);
}

}  // namespace screens::select
