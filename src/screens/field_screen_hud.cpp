// The match's interface on the portrait canvas.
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
#include "platform/ui/focus_navigation.hpp"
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
using platform::ui::HorizontalAlign;
using platform::ui::Rect;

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

void add_coin_icon(Object& parent, std::string name, float x, float y, float size) {
    auto& icon = add_panel(parent, std::move(name), Rect{x, y, size, size}, Color{});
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

// The top bar: pause, clock and level on the first line; the score line ("Pedraluz FC 0 – 3
// Costazul SC") on the second; the coins caught on the third.
void build_top_bar(Object& hud, netstop::MissionOne& match, game_core::PauseButton& pause) {
    Object& bar = add_backdrop(hud, "Barra", Rect{0.0f, 0.0f, platform::ui::canvas_width, bar_height}, palette::bar);
    auto& pause_button = add_button(bar, "Pausa", Rect{20.0f, 20.0f, 84.0f, 72.0f}, theme::control, "II",
                                    {.font_size = 34.0f, .color = theme::text, .bold = true});
    pause_button.bind([&pause] { pause.OnClickEvent(); });
    pause_button.object().add<platform::ui::BackControl>();

    add_label(bar, "crono", Rect{200.0f, 12.0f, 320.0f, 88.0f}, {.font_size = 60.0f, .color = theme::text, .bold = true},
              "30 sec");
    add_label(bar, "level", Rect{540.0f, 24.0f, 160.0f, 64.0f},
              {.font_size = 38.0f, .color = theme::gold, .align = HorizontalAlign::right, .bold = true}, "Lv 1");

    const ScoreLine line = score_line_of_this_match(hud.engine().store());
    const float top = 100.0f;
    const float height = 44.0f;
    // The player's team in gold, as the table marks it.
    TextStyle name{.font_size = 24.0f, .color = line.player_first ? theme::gold : theme::text, .align = HorizontalAlign::right};
    TextStyle second_name = name;
    second_name.align = HorizontalAlign::left;
    second_name.color = line.player_first ? theme::text : theme::gold;
    const TextStyle figure{.font_size = 34.0f, .color = theme::text, .align = HorizontalAlign::right, .bold = true};
    TextStyle second_figure = figure;
    second_figure.align = HorizontalAlign::left;
    add_label(bar, "Equipa_Primeira", Rect{16.0f, top, 262.0f, height}, name, line.names[0]);
    auto& first = add_label(bar, "Placar_Primeira", Rect{282.0f, top, 56.0f, height}, figure, "0");
    TextStyle dash = figure;
    dash.align = HorizontalAlign::center;
    add_label(bar, "Placar_Traço", Rect{338.0f, top, 44.0f, height}, dash, "\u2013");
    auto& second = add_label(bar, "Placar_Segunda", Rect{382.0f, top, 56.0f, height}, second_figure, "0");
    add_label(bar, "Equipa_Segunda", Rect{442.0f, top, 262.0f, height}, second_name, line.names[1]);
    bind_figures(match, line, first, second);

    add_coin_icon(bar, "Moeda_Placar", 282.0f, 148.0f, 36.0f);
    add_label(bar, "coins", Rect{326.0f, 144.0f, 120.0f, 44.0f},
              {.font_size = 32.0f, .color = theme::gold, .align = HorizontalAlign::left, .bold = true}, "0000");
}

// The banner names the level and what it brings: "Level 3: faster shots".
void build_level_up(Object& hud, netstop::MissionOne& match) {
    // Wide enough for "Level 13: faster shots".
    Object& banner = add_backdrop(hud, "levelUp", Rect{50.0f, 500.0f, 620.0f, 130.0f}, theme::gold, 28.0f);
    match.levelUpText = &add_label(banner, "levelUp_Texto", Rect{10.0f, 0.0f, 600.0f, 130.0f},
                                   {.font_size = 44.0f, .color = palette::dark, .bold = true}, "Level up!");
}

// The 3-2-1 of the kick-off and of each resume, big on the pitch below the level-up banner
// (which may still be up after a pause); the pointer goes through it.
void build_countdown(Object& hud, netstop::MissionOne& match) {
    auto& count = hud.add_child("Contagem").add<netstop::Countdown>();
    count.label = &add_label(hud, "Contagem_Número", Rect{210.0f, 650.0f, 300.0f, 280.0f},
                             {.font_size = 220.0f, .color = theme::gold, .bold = true}, "3");
    count.label->object().set_active(false);
    match.countdown = &count;
}

// A career's first match (round 1 of the first season) holds its kick-off under a hint that names
// the controls, until the player first steers the keeper.
void build_first_match_hint(Object& hud, netstop::Countdown& count) {
    const auto& saved = hud.engine().store();
    if (!career::has_career(saved) || saved.get_int(state::keys::season) > 1 || league::next_match(saved).round != 1) return;
    Object& hint = add_backdrop(hud, "Dica_Primeiro_Jogo", Rect{60.0f, 520.0f, 600.0f, 250.0f}, palette::shade, 24.0f);
    auto& text = add_label(hint, "Dica_Primeiro_Jogo_Texto", Rect{24.0f, 16.0f, 552.0f, 218.0f},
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
platform::ui::Button& build_pause_menu(Object& hud, game_core::PauseButton& pause) {
    Object& menu = add_panel(hud, "pauseMenu", theme::full_canvas, palette::shade).object();
    Object& card = add_panel(menu, "Cartão_Pausa", Rect{110.0f, 250.0f, 500.0f, 780.0f}, theme::panel, 24.0f).object();
    add_label(card, "Pausa_Título", Rect{20.0f, 30.0f, 460.0f, 80.0f}, {.font_size = 52.0f, .color = theme::gold, .bold = true},
              "Paused");
    const TextStyle caption{.font_size = 34.0f, .color = theme::text, .bold = true};
    auto& resume = add_button(card, "Continuar_Pausa", Rect{70.0f, 150.0f, 360.0f, 100.0f}, theme::go, "Resume", caption);
    resume.bind([&pause] { pause.OnClickEvent(); });
    resume.object().add<platform::ui::FirstFocus>();
    // The music and sound switches, and how to play, without leaving the match.
    add_audio_buttons(card, Rect{70.0f, 280.0f, 360.0f, 200.0f});
    Object& help = add_help_panel(hud, "Pausa_Ajuda", "How to play", how_to_play_text);
    add_button(card, "Pausa_Como_Jogar", Rect{70.0f, 510.0f, 360.0f, 100.0f}, theme::control, "How to play", caption)
        .bind([&help] { help.set_active(true); });
    return add_button(card, "Voltar_Tabela", Rect{70.0f, 640.0f, 360.0f, 100.0f}, theme::control, "Back to table", caption);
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

Object& add_result(Object& card, std::string name, Color color, std::string caption) {
    Object& panel = add_backdrop(card, name, Rect{40.0f, 36.0f, 480.0f, 120.0f}, color, 20.0f);
    add_label(panel, name + "_Texto", Rect{0.0f, 0.0f, 480.0f, 120.0f}, {.font_size = 56.0f, .color = theme::text, .bold = true},
              std::move(caption));
    panel.set_active(false);
    return panel;
}

// The end of the match: the result, the final score, the coins caught and the way back.
void build_game_over(Object& hud, netstop::MissionOne& match) {
    Object& menu = add_panel(hud, "gameOverMenu", theme::full_canvas, palette::shade).object();
    Object& card = add_panel(menu, "Cartão_Final", Rect{80.0f, 320.0f, 560.0f, 640.0f}, theme::panel, 28.0f).object();
    match.youwin = &add_result(card, "youwin", palette::win, "You win!");
    match.youlose = &add_result(card, "youlose", palette::lose, "You lose");
    match.youdraw = &add_result(card, "youdraw", palette::draw, "Draw");

    // The final score in the table's order, the teams above it, "saves" under the player's figure
    // and "goals conceded" under the other.
    const ScoreLine line = score_line_of_this_match(hud.engine().store());
    const TextStyle player_team{.font_size = 24.0f, .color = theme::gold, .bold = true};
    const TextStyle other_team{.font_size = 24.0f, .color = theme::text, .bold = true};
    add_label(card, "Equipa_Primeira_Final", Rect{20.0f, 166.0f, 250.0f, 36.0f}, line.player_first ? player_team : other_team,
              line.names[0]);
    add_label(card, "Equipa_Segunda_Final", Rect{290.0f, 166.0f, 250.0f, 36.0f}, line.player_first ? other_team : player_team,
              line.names[1]);
    const TextStyle score{.font_size = 96.0f, .color = theme::text, .bold = true};
    TextStyle left = score;
    left.align = HorizontalAlign::right;
    TextStyle right = score;
    right.align = HorizontalAlign::left;
    auto& first = add_label(card, "Placar_Primeira_Final", Rect{40.0f, 200.0f, 200.0f, 120.0f}, left, "0");
    add_label(card, "Traço_Final", Rect{240.0f, 200.0f, 80.0f, 120.0f}, score, "-");
    auto& second = add_label(card, "Placar_Segunda_Final", Rect{320.0f, 200.0f, 200.0f, 120.0f}, right, "0");
    bind_figures(match, line, first, second);
    const TextStyle caption{.font_size = 24.0f, .color = theme::muted};
    add_label(card, "Legenda_Primeira_Final", Rect{40.0f, 320.0f, 240.0f, 36.0f}, caption, line.player_first ? "saves" : "goals conceded");
    add_label(card, "Legenda_Segunda_Final", Rect{280.0f, 320.0f, 240.0f, 36.0f}, caption, line.player_first ? "goals conceded" : "saves");

    add_coin_icon(card, "Moeda_Final", 190.0f, 386.0f, 48.0f);
    match.CoinsText = &add_label(card, "CoinsText", Rect{250.0f, 380.0f, 160.0f, 60.0f},
                                 {.font_size = 44.0f, .color = theme::gold, .align = HorizontalAlign::left, .bold = true}, "0");

    auto& continue_button = add_button(card, "botão_continuar", Rect{110.0f, 490.0f, 340.0f, 100.0f}, theme::go, "Continue",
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

void build_hud(Object& hud, netstop::MissionOne& match) {
    auto& pause = hud.add<game_core::PauseButton>();
    build_top_bar(hud, match, pause);
    build_level_up(hud, match);
    build_countdown(hud, match);
    build_first_match_hint(hud, *match.countdown);
    auto& leave = build_pause_menu(hud, pause);
    build_game_over(hud, match);
    // Last, so that it shows over the pause panel and its No is the topmost back control.
    Object& leave_question = build_leave_question(hud, match);
    leave.bind([&leave_question] { leave_question.set_active(true); });
}

}  // namespace screens::field
