#include "screens/new_game_screen.hpp"

#include "career/dropdown_handler.hpp"
#include "career/gestao_cenas.hpp"
#include "career/music_player.hpp"
#include "career/som_musica.hpp"
#include "platform/engine/screen.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/focus_navigation.hpp"
#include "screens/back_bar.hpp"
#include "screens/screen_parts.hpp"
#include "screens/theme.hpp"
#include "state/team_names.hpp"

namespace screens {
namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::HorizontalAlign;
using platform::ui::Rect;

namespace palette {
constexpr Color list{0.93f, 0.96f, 0.94f, 1.0f};
constexpr Color chosen{0.74f, 0.88f, 0.78f, 1.0f};
constexpr Color list_text{0.05f, 0.15f, 0.09f, 1.0f};
}  // namespace palette

namespace layout {
constexpr Rect prompt{40.0f, below_back_bar + 16.0f, 640.0f, 40.0f};
constexpr Rect list{40.0f, below_back_bar + 64.0f, 640.0f, 80.0f};
constexpr float row_height = 60.0f;  // the open list's fourteen rows end above Start
constexpr Rect card{40.0f, 320.0f, 640.0f, 440.0f};
// Inside the card: the chosen name between its two arrows.
constexpr Rect previous{16.0f, 128.0f, 72.0f, 96.0f};
constexpr Rect chosen{96.0f, 88.0f, 448.0f, 176.0f};
constexpr Rect next{552.0f, 128.0f, 72.0f, 96.0f};
constexpr Rect start{160.0f, 1150.0f, 400.0f, 100.0f};
}  // namespace layout

/// The drop-down of teams and its handler, which shows the chosen name in `chosen`.
platform::ui::Dropdown& build_team_list(Object& root, platform::ui::TextLabel& chosen) {
    add_label(root, "Escolha", layout::prompt, {.font_size = 26.0f, .color = theme::muted}, "Choose your team");
    Object& holder = add_panel(root, "Dropdown", layout::list, palette::list, 16.0f).object();
    auto& shown = holder.add<platform::ui::TextLabel>();
    shown.font_size = 28.0f;
    shown.color = palette::list_text;
    shown.align = HorizontalAlign::left;
    auto& list = holder.add<platform::ui::Dropdown>();
    list.text_inset = 24.0f;
    list.item_height = layout::row_height;
    list.item_font_size = 28.0f;
    list.list_color = palette::list;
    list.chosen_color = palette::chosen;
    list.item_text_color = palette::list_text;

    auto& handler = holder.add<DropDownHandler>();
    handler.TextBox = &chosen;
    for (int i = 0; i < state::team_count; ++i) handler.Equipas[i] = state::default_team_names[i];
    return list;
}

/// The arrows either side of the chosen name step through the list, round from the last team to
/// the first: a choice without opening the list, as a thumb makes it.
void add_team_arrows(Object& card, platform::ui::Dropdown& list) {
    const TextStyle arrow{.font_size = 40.0f, .color = theme::text, .bold = true};
    auto step = [&list](int by) {
        const int count = static_cast<int>(list.options.size());
        if (count > 0) list.set_value((list.value() + by + count) % count);
    };
    add_button(card, "Equipa_Anterior", layout::previous, theme::control, "<", arrow).bind([step] { step(-1); });
    add_button(card, "Equipa_Seguinte", layout::next, theme::control, ">", arrow).bind([step] { step(1); });
}

}  // namespace

void build_new_game(platform::engine::Screen& screen) {
    career::music_player(screen.engine());
    Object& root = screen.root();
    auto& scenes = root.add_child("GestãoCenas").add<GestãoCenas>();
    root.add_child("SomMusica").add<SomMusica>();

    add_panel(root, "Fundo", theme::full_canvas, theme::backdrop);
    add_back_bar(root, "New game", "< Menu", [&scenes] { scenes.Load_Menu(); });

    Object& card = add_panel(root, "Cartão_Equipa", layout::card, theme::panel, 24.0f).object();
    add_label(card, "Legenda_Equipa", Rect{0.0f, 32.0f, layout::card.width, 40.0f}, {.font_size = 26.0f, .color = theme::muted},
              "Your team");
    auto& chosen = add_label(card, "Equipa_Escolhida", layout::chosen, {.font_size = 48.0f, .color = theme::gold, .bold = true});
    chosen.wrap = true;
    add_label(card, "Época", Rect{24.0f, 288.0f, layout::card.width - 48.0f, 40.0f}, {.font_size = 28.0f, .color = theme::text},
              "Season 1: 13 rounds, 14 teams");
    add_label(card, "Aviso", Rect{24.0f, 344.0f, layout::card.width - 48.0f, 64.0f}, {.font_size = 24.0f, .color = theme::muted},
              "Your coins and gloves stay yours.")
        .wrap = true;

    auto& start = add_button(root, "Começar", layout::start, theme::go, "Start", {.font_size = 38.0f, .color = theme::text, .bold = true});
    start.bind([&scenes] { scenes.Load_Tabela(); });
    start.object().add<platform::ui::FirstFocus>();
    add_team_arrows(card, build_team_list(root, chosen));
}

}  // namespace screens
