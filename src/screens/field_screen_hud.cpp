// The match's interface on the canvas: a top bar standing, the two sides of the pitch lying.
#include <array>
#include <vector>

#include "career/career_start.hpp"
#include "framework/button_behaviour.hpp"
#include "framework/time_manager.hpp"
#include "league/next_match.hpp"
#include "match/countdown.hpp"
#include "match/first_match_hint.hpp"
#include "match/mission_one.hpp"
#include "screens/ad_services.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/back_control.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout.hpp"
#include "platform/ui/focus_navigation.hpp"
#include "league/schedule.hpp"
#include "state/team_names.hpp"
#include "screens/audio_buttons.hpp"
#include "screens/field_screen_parts.hpp"
#include "screens/help_panels.hpp"
#include "screens/screen_parts.hpp"
#include "screens/theme.hpp"
#include "state/keys.hpp"

namespace screens::field {
namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Vec2;
using platform::ui::HorizontalAlign;
using platform::ui::Rect;
namespace layout = platform::ui::layout;

namespace palette {
constexpr Color bar{0.02f, 0.08f, 0.05f, 0.72f};
constexpr Color shade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color dark{0.10f, 0.08f, 0.02f, 1.0f};
constexpr Color win{0.16f, 0.55f, 0.28f, 1.0f};
constexpr Color lose{0.68f, 0.18f, 0.16f, 1.0f};
constexpr Color draw{0.36f, 0.40f, 0.42f, 1.0f};
}  // namespace palette

// A panel that only shows: the pointer goes through it to the pitch and the keeper.
Object& add_backdrop(Object& parent, std::string name, const Rect& rect, Color color, float corner_radius = 0.0f) {
    auto& image = add_panel(parent, std::move(name), rect, color, corner_radius);
    image.raycast_target = false;
    return image.object();
}

// The coin picture, centred in `cell`.
void add_coin_icon(Object& parent, std::string name, const Rect& cell, float size) {
    auto& icon = add_panel(parent, std::move(name), layout::align(cell, size, size), Color{});
    icon.sprite = "coin";
    icon.raycast_target = false;
}

// The match said as football, in the order the table lists its fixture: the two teams, each
// with its goals (the player's team's are the keeper's saves, the other's the goals let in).
struct ScoreLine {
    std::string names[2];
    bool player_first = true;
};

ScoreLine score_line_of_this_match(const platform::store::Store& saved) {
    const league::NextMatch next = league::next_match(saved);
    if (next.opponent < 0) return {};
    ScoreLine line{{next.team, next.opponent_name}, next.player_first};
    if (!line.player_first) std::swap(line.names[0], line.names[1]);
    return line;
}

// The two figures of a score line: `left` and `right` are the fixture's first and second team's.
void bind_figures(netstop::MissionOne& match, const ScoreLine& line, platform::ui::TextLabel& left, platform::ui::TextLabel& right) {
    match.DefesaText.push_back(line.player_first ? &left : &right);
    match.GolosSofridosText.push_back(line.player_first ? &right : &left);
}

// The round's other fixtures, each its two teams, one over the other, under the round's name.
void build_other_fixtures(Object& hud, const HudLayout& layout) {
    using layout::px;
    const auto& saved = hud.engine().store();
    const league::NextMatch next = league::next_match(saved);
    Object& side = add_backdrop(hud, "Jornada_Jogos", layout.fixtures, palette::bar);
    const Rect inner = layout::pad(layout::inside(layout.fixtures), layout::all(24.0f));
    const std::vector<Rect> rows = layout::column(inner, std::array{px(48.0f), px(6 * 82.0f - 12.0f).spaced(16.0f)});
    add_label(side, "Jornada_Jogos_Título", rows[0], {.font_size = theme::text_size::heading, .color = theme::gold, .bold = true},
              next.season_over() ? std::string{} : "Round " + std::to_string(next.round));
    const std::vector<Rect> fixtures = layout::column(rows[1], layout::repeat(6, px(70.0f)), 12.0f);
    const state::TeamNames names = state::team_names(saved);
    std::size_t shown = 0;
    for (int k = 0; k < league::fixtures_per_round && !next.season_over(); ++k) {
        const league::Fixture f = league::fixture(next.round, k);
        if (next.opponent >= 0 && (f.first == next.opponent || f.second == next.opponent)) continue;  // the player's, on the other side
        if (shown == fixtures.size()) break;
        const Rect cell = fixtures[shown];
        const std::string name = "Jornada_Jogo_" + std::to_string(shown++);
        Object& card = add_backdrop(side, name, cell, theme::panel, 12.0f);
        const std::vector<Rect> lines = layout::column(layout::pad(layout::inside(cell), layout::sides(12.0f, 4.0f)), layout::repeat(2, layout::fill()));
        const TextStyle team{.font_size = theme::text_size::caption, .color = theme::text};
        add_label(card, name + "_Casa", lines[0], team, names[static_cast<std::size_t>(f.first)]);
        add_label(card, name + "_Fora", lines[1], team, names[static_cast<std::size_t>(f.second)]);
    }
}

// The bar: pause, clock and level; the score line ("Pedraluz FC 0 – 3 Costazul SC"); the coins
// caught.
void build_top_bar(Object& hud, netstop::MissionOne& match, game_core::PauseButton& pause, const HudLayout& layout) {
    Object& bar = add_backdrop(hud, "Barra", layout.bar, palette::bar);
    auto& pause_button = add_button(bar, "Pausa", layout.pause, theme::control, "II",
                                    {.font_size = theme::text_size::heading, .color = theme::text, .bold = true});
    pause_button.bind([&pause] { pause.OnClickEvent(); });
    pause_button.object().add<platform::ui::BackControl>();

    add_label(bar, "crono", layout.clock, {.font_size = 60.0f, .color = theme::text, .bold = true}, "30 sec");
    add_label(bar, "level", layout.level,
              {.font_size = theme::text_size::prominent, .color = theme::gold, .align = HorizontalAlign::right, .bold = true}, "Lv 1");

    const ScoreLine line = score_line_of_this_match(hud.engine().store());
    const bool standing = hud.screen().orientation() == platform::engine::Orientation::portrait;
    // The player's team in gold, as the table marks it; standing, the names lean on the score
    // between them, lying they stand over and under it.
    TextStyle name{.font_size = theme::text_size::body, .color = line.player_first ? theme::gold : theme::text,
                   .align = standing ? HorizontalAlign::right : HorizontalAlign::center};
    TextStyle second_name = name;
    second_name.align = standing ? HorizontalAlign::left : HorizontalAlign::center;
    second_name.color = line.player_first ? theme::text : theme::gold;
    const TextStyle figure{.font_size = theme::text_size::heading, .color = theme::text, .align = HorizontalAlign::right, .bold = true};
    TextStyle second_figure = figure;
    second_figure.align = HorizontalAlign::left;
    add_label(bar, "Equipa_Primeira", layout.first_name, name, line.names[0]);
    auto& first = add_label(bar, "Placar_Primeira", layout.first_figure, figure, "0");
    TextStyle dash = figure;
    dash.align = HorizontalAlign::center;
    add_label(bar, "Placar_Traço", layout.dash, dash, "\u2013");
    auto& second = add_label(bar, "Placar_Segunda", layout.second_figure, second_figure, "0");
    add_label(bar, "Equipa_Segunda", layout.second_name, second_name, line.names[1]);
    bind_figures(match, line, first, second);

    add_coin_icon(bar, "Moeda_Placar", layout.coin, 36.0f);
    add_label(bar, "coins", layout.coins, {.font_size = 32.0f, .color = theme::gold, .align = HorizontalAlign::left, .bold = true}, "0000");
}

// The banner names the level and what it brings: "Level 3: faster shots".
void build_level_up(Object& hud, netstop::MissionOne& match, const Rect& area) {
    Object& banner = add_backdrop(hud, "levelUp", area, theme::gold, 28.0f);
    match.levelUpText = &add_label(banner, "levelUp_Texto", layout::pad(layout::inside(area), layout::sides(10.0f, 0.0f)),
                                   {.font_size = 44.0f, .color = palette::dark, .bold = true}, "Level up!");
}

// The 3-2-1 of the kick-off and of each resume, big on the pitch below the level-up banner
// (which may still be up after a pause); the pointer goes through it.
void build_countdown(Object& hud, netstop::MissionOne& match, const Rect& area) {
    auto& count = hud.add_child("Contagem").add<netstop::Countdown>();
    count.label = &add_label(hud, "Contagem_Número", area,
                             {.font_size = 220.0f, .color = theme::gold, .bold = true}, "3");
    count.label->object().set_active(false);
    match.countdown = &count;
}

// A career's first match (round 1 of the first season) holds its kick-off under a hint that names
// the controls, until the player first steers the keeper.
void build_first_match_hint(Object& hud, netstop::Countdown& count, const Rect& area) {
    const auto& saved = hud.engine().store();
    if (!career::has_career(saved) || saved.get_int(state::keys::season) > 1 || league::next_match(saved).round != 1) return;
    Object& hint = add_backdrop(hud, "Dica_Primeiro_Jogo", area, palette::shade, 24.0f);
    auto& text = add_label(hint, "Dica_Primeiro_Jogo_Texto", layout::pad(layout::inside(area), layout::sides(24.0f, 16.0f)),
                           {.font_size = 30.0f, .color = theme::text, .bold = true},
                           "Move your keeper to start: the mouse or a finger, \u2190/\u2192 or A/D, or a pad's stick.\n"
                           "Every shot you stop is a goal for your team.");
    text.wrap = true;
    hint.set_active(false);
    auto& behaviour = hud.add_child("Dica").add<netstop::FirstMatchHint>();
    behaviour.countdown = &count;
    behaviour.hint = &hint;
}

// The pause panel: resume turns the pause off again. Returns its back-to-table button.
// Standing, Resume, the switches, How to play and Back to table go down the card, evenly
// spaced; lying, the switches stand beside the three buttons.
std::vector<Rect> pause_items(const Rect& card_rect, bool standing) {
    using layout::px;
    const Rect below_title = layout::pad(layout::inside(card_rect), {70.0f, 150.0f, 70.0f, 0.0f});
    if (standing) return layout::column(below_title, std::array{px(100.0f), px(200.0f), px(100.0f), px(100.0f)}, 30.0f);
    const std::vector<Rect> halves = layout::row(layout::pad(layout::inside(card_rect), {40.0f, 140.0f, 40.0f, 40.0f}), std::array{px(340.0f), layout::fill()}, 40.0f);
    const std::vector<Rect> buttons = layout::column(halves[0], layout::repeat(3, px(100.0f)), 30.0f);
    return {buttons[0], layout::align(halves[1], halves[1].width, 200.0f), buttons[1], buttons[2]};
}

platform::ui::Button& build_pause_menu(Object& hud, game_core::PauseButton& pause, const Rect& card_rect) {
    const Rect canvas = platform::ui::canvas_area(hud.screen());
    Object& menu = add_panel(hud, "pauseMenu", canvas, palette::shade).object();
    Object& card = add_panel(menu, "Cartão_Pausa", card_rect, theme::panel, 24.0f).object();
    const Rect title = layout::pad(layout::inside(card_rect), {20.0f, 30.0f, 20.0f, 0.0f});
    add_label(card, "Pausa_Título", Rect{title.x, title.y, title.width, 80.0f}, {.font_size = 52.0f, .color = theme::gold, .bold = true},
              "Paused");
    const std::vector<Rect> items = pause_items(card_rect, hud.screen().orientation() == platform::engine::Orientation::portrait);
    const TextStyle caption{.font_size = theme::text_size::heading, .color = theme::text, .bold = true};
    auto& resume = add_button(card, "Continuar_Pausa", items[0], theme::go, "Resume", caption);
    resume.bind([&pause] { pause.OnClickEvent(); });
    resume.object().add<platform::ui::FirstFocus>();
    // The music and sound switches, and how to play, without leaving the match.
    add_audio_buttons(card, items[1]);
    Object& help = add_help_panel(hud, "Pausa_Ajuda", "How to play", how_to_play_text);
    add_button(card, "Pausa_Como_Jogar", items[2], theme::control, "How to play", caption)
        .bind([&help] { help.set_active(true); });
    return add_button(card, "Voltar_Tabela", items[3], theme::control, "Back to table", caption);
}

// Leaving asks first: the match then ends through its own end (statistics, the score for the
// league) as a loss, and the table's normal entry books it.
Object& build_leave_question(Object& hud, netstop::MissionOne& match) {
    return add_question(hud, "Pergunta_Sair", "Leave the match? It counts as a loss.", [&hud, &match] {
        game_core::TimeManager::isPaused(false);
        game_core::TimeManager::timeScale(1.0f);
        match.forfeit();
        hud.engine().load_screen("Tabela");
    }).object;
}

Object& add_result(Object& card, std::string name, const Rect& rect, Color color, std::string caption) {
    Object& panel = add_backdrop(card, name, rect, color, 20.0f);
    add_label(panel, name + "_Texto", layout::inside(rect), {.font_size = 56.0f, .color = theme::text, .bold = true},
              std::move(caption));
    panel.set_active(false);
    return panel;
}

// The end of the match: the result, the final score, the coins caught and the way back.
void build_game_over(Object& hud, netstop::MissionOne& match, const Rect& card_rect) {
    Object& menu = add_panel(hud, "gameOverMenu", platform::ui::canvas_area(hud.screen()), palette::shade).object();
    // The card rides a layer of its own over the shade, which the effects slide up into place:
    // the card itself keeps the place the canvas lays out for it.
    Object& rise = menu.add_child("Cartão_Final_Subida");
    rise.add<platform::ui::LayoutRect>(platform::ui::LayoutRect::fill());
    Object& card = add_panel(rise, "Cartão_Final", card_rect, theme::panel, 28.0f).object();
    // Down the card: the result, the teams, the score (its tall figures reach up under the
    // names), what each figure counts, the coins, Continue.
    using layout::px;
    const std::vector<Rect> band = layout::column(
        layout::pad(layout::inside(card_rect), {0.0f, 36.0f, 0.0f, 0.0f}),
        std::array{px(120.0f), px(36.0f).spaced(10.0f), px(120.0f).spaced(-2.0f), px(36.0f), px(60.0f).spaced(24.0f), px(100.0f).spaced(50.0f)});
    const Rect result = layout::align(band[0], 480.0f, band[0].height);
    match.youwin = &add_result(card, "youwin", result, palette::win, "You win!");
    match.youlose = &add_result(card, "youlose", result, palette::lose, "You lose");
    match.youdraw = &add_result(card, "youdraw", result, palette::draw, "Draw");
    const std::vector<Rect> teams = layout::row(layout::pad(band[1], layout::sides(20.0f, 0.0f)), layout::repeat(2, layout::fill()), 20.0f);
    const std::vector<Rect> figures = layout::row(layout::align(band[2], 480.0f, band[2].height), std::array{px(200.0f), px(80.0f), px(200.0f)});
    const std::vector<Rect> counts = layout::row(layout::align(band[3], 480.0f, band[3].height), layout::repeat(2, layout::fill()));
    const std::vector<Rect> coins = layout::row(layout::pad(band[4], {190.0f, 0.0f, 0.0f, 0.0f}), std::array{px(48.0f), px(160.0f)}, 12.0f);

    // The final score in the table's order, the teams above it, "saves" under the player's figure
    // and "goals conceded" under the other.
    const ScoreLine line = score_line_of_this_match(hud.engine().store());
    const TextStyle player_team{.font_size = 24.0f, .color = theme::gold, .bold = true};
    const TextStyle other_team{.font_size = 24.0f, .color = theme::text, .bold = true};
    add_label(card, "Equipa_Primeira_Final", teams[0], line.player_first ? player_team : other_team,
              line.names[0]);
    add_label(card, "Equipa_Segunda_Final", teams[1], line.player_first ? other_team : player_team,
              line.names[1]);
    const TextStyle score{.font_size = 96.0f, .color = theme::text, .bold = true};
    TextStyle left = score;
    left.align = HorizontalAlign::right;
    TextStyle right = score;
    right.align = HorizontalAlign::left;
    auto& first = add_label(card, "Placar_Primeira_Final", figures[0], left, "0");
    add_label(card, "Traço_Final", figures[1], score, "-");
    auto& second = add_label(card, "Placar_Segunda_Final", figures[2], right, "0");
    bind_figures(match, line, first, second);
    const TextStyle caption{.font_size = 24.0f, .color = theme::muted};
    add_label(card, "Legenda_Primeira_Final", counts[0], caption, line.player_first ? "saves" : "goals conceded");
    add_label(card, "Legenda_Segunda_Final", counts[1], caption, line.player_first ? "goals conceded" : "saves");

    add_coin_icon(card, "Moeda_Final", coins[0], 48.0f);
    match.CoinsText = &add_label(card, "CoinsText", coins[1],
                                 {.font_size = 44.0f, .color = theme::gold, .align = HorizontalAlign::left, .bold = true}, "0");

    auto& continue_button = add_button(card, "botão_continuar", layout::align(band[5], 340.0f, band[5].height), theme::go, "Continue",
                                       {.font_size = 38.0f, .color = theme::text, .bold = true});
    continue_button.bind([&continue_button] {
        continue_button.engine().load_screen("Tabela");
        show_between_screens_ad(continue_button.engine());
    });
    continue_button.object().add<platform::ui::FirstFocus>();
    match.botão_continuar = &continue_button.object();
    continue_button.object().set_active(false);
}

}  // namespace

HudLayout hud_layout(platform::engine::Orientation orientation) {
    using layout::px;
    const Rect canvas = platform::ui::canvas_area(platform::engine::canvas_size(orientation));
    HudLayout out;
    // Wide enough for "Level 13: faster shots".
    constexpr float level_up_width = 620.0f;
    if (orientation == platform::engine::Orientation::portrait) {
        out.bar = Rect{0.0f, 0.0f, canvas.width, bar_height};
        const std::vector<Rect> lines = layout::column(layout::pad(out.bar, {20.0f, 12.0f, 20.0f, 0.0f}), std::array{px(88.0f), px(44.0f), px(44.0f)});
        out.pause = layout::align(lines[0], 84.0f, 72.0f, layout::Align::start);
        out.clock = layout::align(lines[0], 320.0f, 88.0f);
        out.level = layout::align(lines[0], 160.0f, 64.0f, layout::Align::end);
        // The score line across the bar's width, then the coins under the score.
        const Rect across = layout::pad(Rect{0.0f, lines[1].y, canvas.width, lines[1].height}, layout::sides(theme::margin, 0.0f));
        const std::vector<Rect> sides = layout::row(across, std::array{px(262.0f), px(156.0f), px(262.0f)}, 4.0f);
        const std::vector<Rect> score = layout::row(sides[1], std::array{px(56.0f), px(44.0f), px(56.0f)});
        out.first_name = sides[0];
        out.first_figure = score[0];
        out.dash = score[1];
        out.second_figure = score[2];
        out.second_name = sides[2];
        const std::vector<Rect> coins = layout::row(Rect{sides[1].x, lines[2].y, sides[1].width, lines[2].height}, std::array{px(36.0f), px(120.0f)}, 8.0f);
        out.coin = layout::align(coins[0], 36.0f, 36.0f);
        out.coins = coins[1];
        // Beside the clock, whose text stays within x 240 to 480.
        out.gain_note = Rect{108.0f, 44.0f, 96.0f, 44.0f};
        out.loss_note = Rect{470.0f, 44.0f, 96.0f, 44.0f};
        out.fixtures = Rect{};  // no room beside the pitch: nothing of it drawn
        out.level_up = Rect{50.0f, 500.0f, level_up_width, 130.0f};
        out.countdown = layout::align(Rect{0.0f, 650.0f, canvas.width, 280.0f}, 300.0f, 280.0f);
        out.hint = Rect{60.0f, 520.0f, 600.0f, 250.0f};
        out.pause_card = layout::align(canvas, 500.0f, 780.0f);
        out.end_card = layout::align(canvas, 560.0f, 640.0f);
        return out;
    }
    // Lying: the pitch at its portrait shape in the middle, as tall as the canvas.
    const Vec2 portrait = platform::engine::canvas_size(platform::engine::Orientation::portrait);
    const float pitch_width = portrait.x * canvas.height / portrait.y;
    const std::vector<Rect> thirds = layout::row(canvas, std::array{layout::fill(), px(pitch_width), layout::fill()});
    out.bar = thirds[0];
    out.fixtures = thirds[2];
    const Rect inner = layout::pad(layout::inside(out.bar), layout::all(24.0f));
    const std::vector<Rect> band = layout::column(inner, std::array{px(72.0f), px(88.0f).spaced(24.0f), px(44.0f).spaced(20.0f), px(44.0f).spaced(20.0f),
                                                                    px(64.0f).spaced(8.0f), px(44.0f).spaced(8.0f), px(44.0f).spaced(32.0f)});
    out.pause = layout::align(band[0], 84.0f, 72.0f, layout::Align::start);
    out.level = layout::align(band[0], 160.0f, 64.0f, layout::Align::end);
    out.clock = layout::align(band[1], 320.0f, 88.0f);
    const std::vector<Rect> notes = layout::row(layout::align(band[2], 232.0f, 44.0f), std::array{px(96.0f), px(96.0f)}, 40.0f);
    // The bar stands at the canvas's origin: its rectangles are the canvas's too.
    out.gain_note = notes[0];
    out.loss_note = notes[1];
    out.first_name = band[3];
    const std::vector<Rect> score = layout::row(layout::align(band[4], 156.0f, 64.0f), std::array{px(56.0f), px(44.0f), px(56.0f)});
    out.first_figure = score[0];
    out.dash = score[1];
    out.second_figure = score[2];
    out.second_name = band[5];
    const std::vector<Rect> coins = layout::row(layout::align(band[6], 164.0f, 44.0f), std::array{px(36.0f), px(120.0f)}, 8.0f);
    out.coin = layout::align(coins[0], 36.0f, 36.0f);
    out.coins = coins[1];
    const Rect pitch = thirds[1];
    out.level_up = layout::align(Rect{0.0f, 200.0f, canvas.width, 130.0f}, level_up_width, 130.0f);
    out.countdown = layout::align(Rect{pitch.x, 340.0f, pitch.width, 280.0f}, 300.0f, 280.0f);
    out.hint = layout::align(Rect{0.0f, 200.0f, canvas.width, 250.0f}, 600.0f, 250.0f);
    // The pause card over the pitch and the fixtures, clear of the bar: the clock and the score
    // show beside it. The end card carries the score itself and stands in the middle.
    const Rect beside_bar{out.bar.width, 0.0f, canvas.width - out.bar.width, canvas.height};
    out.pause_card = layout::align(beside_bar, 780.0f, 540.0f);
    out.end_card = layout::align(canvas, 560.0f, 640.0f);
    return out;
}

void build_hud(Object& hud, netstop::MissionOne& match, const HudLayout& layout) {
    auto& pause = hud.add<game_core::PauseButton>();
    build_top_bar(hud, match, pause, layout);
    build_other_fixtures(hud, layout);
    build_level_up(hud, match, layout.level_up);
    build_countdown(hud, match, layout.countdown);
    build_first_match_hint(hud, *match.countdown, layout.hint);
    auto& leave = build_pause_menu(hud, pause, layout.pause_card);
    build_game_over(hud, match, layout.end_card);
    // Last, so that it shows over the pause panel and its No is the topmost back control.
    Object& leave_question = build_leave_question(hud, match);
    leave.bind([&leave_question] { leave_question.set_active(true); });
}

}  // namespace screens::field
