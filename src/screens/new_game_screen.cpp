#include "screens/new_game_screen.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "career/dropdown_handler.hpp"
#include "career/gestao_cenas.hpp"
#include "career/music_player.hpp"
#include "career/som_musica.hpp"
#include "platform/engine/behaviour.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/screen.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout.hpp"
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

namespace layout = platform::ui::layout;
using layout::px;
using platform::engine::Orientation;

constexpr float list_font_size = 28.0f;

constexpr float row_height = 60.0f;  // the open list's fourteen rows end above Start, standing

// Under the back bar: the prompt over the list, the card of the chosen team, and Start, at the
// foot standing; lying, the prompt and list on the left, the card over Start on the right.
struct NewGamePage {
    Rect prompt, list, card, start;
};

NewGamePage new_game_page_layout(const Rect& canvas, Orientation orientation) {
    const Rect page = layout::pad(canvas, {40.0f, below_back_bar + 16.0f, 40.0f, 30.0f});
    if (orientation == Orientation::portrait) {
        const std::vector<Rect> band = layout::column(page, std::array{px(40.0f), px(80.0f).spaced(8.0f), px(440.0f).spaced(64.0f)});
        return {band[0], band[1], band[2], layout::align(page, 400.0f, 100.0f, layout::Align::center, layout::Align::end)};
    }
    const std::vector<Rect> halves = layout::row(page, layout::repeat(2, layout::fill()), 48.0f);
    const std::vector<Rect> choice = layout::column(halves[0], std::array{px(40.0f), px(72.0f).spaced(8.0f)});
    const std::vector<Rect> shown = layout::column(halves[1], std::array{px(440.0f), layout::fill()}, 22.0f);
    return {choice[0], choice[1], shown[0], layout::align(shown[1], 400.0f, shown[1].height)};
}

/// Keeps the open list's fourteen rows on the canvas: as tall as `row_height` where there is
/// room under the list, shorter (and their text with them) where a lying canvas leaves less.
class ListFitsCanvas final : public platform::engine::Behaviour {
public:
    void on_frame() override {
        const platform::engine::Vec2 canvas = engine().canvas_size();
        if (canvas == fitted_) return;
        fitted_ = canvas;
        auto& list = *object().get<platform::ui::Dropdown>();
        const Rect field = platform::ui::canvas_rect(object());
        const float room = canvas.y - (field.y + field.height) - theme::margin;
        list.item_height = std::min(row_height, room / static_cast<float>(state::team_count));
        list.item_font_size = std::min(list_font_size, list.item_height * 0.7f);
    }

private:
    platform::engine::Vec2 fitted_{};
};

// Inside the card: its caption, the chosen name between its two arrows, the season, the notice.
struct Card {
    Rect caption, previous, chosen, next, season, notice;
};

Card card_layout(const Rect& card) {
    const Rect inner = layout::inside(card);
    const std::vector<Rect> band = layout::column(
        inner, std::array{px(40.0f).spaced(32.0f), px(176.0f).spaced(16.0f), px(40.0f).spaced(24.0f), px(64.0f).spaced(16.0f)});
    const std::vector<Rect> choice = layout::row(layout::pad(band[1], layout::sides(16.0f, 0.0f)), std::array{px(72.0f), layout::fill(), px(72.0f)}, 8.0f);
    const auto arrow = [](const Rect& cell) { return layout::align(cell, cell.width, 96.0f); };
    const auto text = [](const Rect& line) { return layout::pad(line, layout::sides(24.0f, 0.0f)); };
    return {band[0], arrow(choice[0]), choice[1], arrow(choice[2]), text(band[2]), text(band[3])};
}

/// The drop-down of teams and its handler, which shows the chosen name in `chosen`.
platform::ui::Dropdown& build_team_list(Object& root, const NewGamePage& page, platform::ui::TextLabel& chosen) {
    add_label(root, "Escolha", page.prompt, {.font_size = 26.0f, .color = theme::muted}, "Choose your team");
    Object& holder = add_panel(root, "Dropdown", page.list, palette::list, 16.0f).object();
    auto& shown = holder.add<platform::ui::TextLabel>();
    shown.font_size = list_font_size;
    shown.color = palette::list_text;
    shown.align = HorizontalAlign::left;
    auto& list = holder.add<platform::ui::Dropdown>();
    list.text_inset = 24.0f;
    list.item_height = row_height;
    list.item_font_size = list_font_size;
    list.list_color = palette::list;
    list.chosen_color = palette::chosen;
    list.item_text_color = palette::list_text;
    holder.add<ListFitsCanvas>();

    auto& handler = holder.add<DropDownHandler>();
    handler.TextBox = &chosen;
    for (int i = 0; i < state::team_count; ++i) handler.Equipas[i] = state::default_team_names[i];
    return list;
}

/// The arrows either side of the chosen name step through the list, round from the last team to
/// the first: a choice without opening the list, as a thumb makes it.
void add_team_arrows(Object& card, const Card& parts, platform::ui::Dropdown& list) {
    const TextStyle arrow{.font_size = 40.0f, .color = theme::text, .bold = true};
    auto step = [&list](int by) {
        const int count = static_cast<int>(list.options.size());
        if (count > 0) list.set_value((list.value() + by + count) % count);
    };
    add_button(card, "Equipa_Anterior", parts.previous, theme::control, "<", arrow).bind([step] { step(-1); });
    add_button(card, "Equipa_Seguinte", parts.next, theme::control, ">", arrow).bind([step] { step(1); });
}

}  // namespace

void build_new_game(platform::engine::Screen& screen) {
    career::music_player(screen.engine());
    Object& root = screen.root();
    auto& scenes = root.add_child("GestãoCenas").add<GestãoCenas>();
    root.add_child("SomMusica").add<SomMusica>();

    const Rect canvas = platform::ui::canvas_area(screen);
    add_panel(root, "Fundo", canvas, theme::backdrop);
    add_back_bar(root, "New game", "< Menu", [&scenes] { scenes.Load_Menu(); });

    const NewGamePage page = new_game_page_layout(canvas, screen.orientation());
    const Card parts = card_layout(page.card);
    Object& card = add_panel(root, "Cartão_Equipa", page.card, theme::panel, 24.0f).object();
    add_label(card, "Legenda_Equipa", parts.caption, {.font_size = theme::text_size::note, .color = theme::muted}, "Your team");
    auto& chosen = add_label(card, "Equipa_Escolhida", parts.chosen, {.font_size = 48.0f, .color = theme::gold, .bold = true});
    chosen.wrap = true;
    add_label(card, "Época", parts.season, {.font_size = theme::text_size::label, .color = theme::text},
              "Season 1: 13 rounds, 14 teams");
    add_label(card, "Aviso", parts.notice, {.font_size = theme::text_size::body, .color = theme::muted},
              "Your coins and gloves stay yours.")
        .wrap = true;

    auto& start = add_button(root, "Começar", page.start, theme::go, "Start", {.font_size = 38.0f, .color = theme::text, .bold = true});
    start.bind([&scenes] { scenes.Load_Tabela(); });
    start.object().add<platform::ui::FirstFocus>();
    add_team_arrows(card, parts, build_team_list(root, page, chosen));
}

}  // namespace screens
