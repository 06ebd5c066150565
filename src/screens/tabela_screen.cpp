#include "screens/tabela_screen.hpp"

#include <string>

#include "career/music_player.hpp"
#include "league/fimde_epoca.hpp"
#include "league/form_column.hpp"
#include "league/next_match.hpp"
#include "league/ordenar_tabela.hpp"
#include "league/player_highlight.hpp"
#include "league/recap.hpp"
#include "league/season_ceremony.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/screen.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text_label.hpp"
#include "platform/ui/focus_navigation.hpp"
#include "screens/on_start.hpp"
#include "screens/screen_parts.hpp"
#include "screens/tabela_overlays.hpp"
#include "screens/theme.hpp"
#include "services/play_games_ranking.hpp"
#include "state/keys.hpp"
#include "state/team_names.hpp"

namespace screens {
namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::HorizontalAlign;
using platform::ui::Rect;

namespace palette {
constexpr Color pitch{0.06f, 0.22f, 0.14f, 1.0f};
constexpr Color row{0.09f, 0.27f, 0.18f, 1.0f};
constexpr Color row_alternate{0.12f, 0.32f, 0.22f, 1.0f};
constexpr Color trophy{0.86f, 0.62f, 0.12f, 1.0f};  ///< the season-end control
}  // namespace palette

std::string indexed(const char* prefix, int index) { return prefix + std::to_string(index); }

// The standings: a header row and fourteen rows of position, last round's movement, team,
// form (the last five results), played, wins, draws, losses and points.
namespace standings {
constexpr float top = 96.0f;
constexpr float width = 688.0f;
constexpr float first_row = 52.0f;
constexpr float row_step = 38.0f;
constexpr float row_height = 36.0f;

struct Column {
    const char* heading;
    float x;
    float width;
    HorizontalAlign align;
};
// The place stands right-aligned and its arrow starts a clear gap after it, so that "14" and
// "▼13" never touch.
constexpr Column position{"#", 4.0f, 36.0f, HorizontalAlign::right};
constexpr Column moved{"", 48.0f, 38.0f, HorizontalAlign::left};
constexpr Column team{"Team", 88.0f, 254.0f, HorizontalAlign::left};
constexpr Column form{"Form", 344.0f, 120.0f, HorizontalAlign::center};
constexpr Column played{"P", 466.0f, 38.0f, HorizontalAlign::center};
constexpr Column wins{"W", 504.0f, 38.0f, HorizontalAlign::center};
constexpr Column draws{"D", 542.0f, 38.0f, HorizontalAlign::center};
constexpr Column losses{"L", 580.0f, 38.0f, HorizontalAlign::center};
constexpr Column points{"Pts", 618.0f, 62.0f, HorizontalAlign::center};
constexpr float mark_size = 22.0f;
constexpr float mark_step = 24.0f;
}  // namespace standings

// The five form marks of row r: small coloured squares with W, D or L.
void build_form_marks(Object& line, league::FormColumn::Row& row, int r) {
    using namespace standings;
    // Regular, not bold: a bold W is wider than its square in a small window and would be cut.
    const TextStyle letter{.font_size = 20.0f, .color = theme::text};
    const float left = form.x - 4.0f + (form.width - (league::FormColumn::marks - 1) * mark_step - mark_size) / 2.0f;
    for (int m = 0; m < league::FormColumn::marks; ++m) {
        auto& mark = add_panel(line, indexed("Forma_", r) + "_" + std::to_string(m),
                               Rect{left + static_cast<float>(m) * mark_step, (row_height - mark_size) / 2.0f, mark_size, mark_size},
                               theme::control, 4.0f);
        row.backgrounds[m] = &mark;
        row.letters[m] = &add_label(mark.object(), indexed("Forma_Letra_", r) + "_" + std::to_string(m),
                                    Rect{0.0f, 0.0f, mark_size, mark_size}, letter);
        mark.object().set_active(false);
    }
}

// The settings' text size for the table and the fixtures: a tenth larger when chosen, as much as
// the longest default name keeps in its column.
float text_scale(const Object& root) { return root.engine().store().get_int(state::keys::table_text_size) == 1 ? 1.1f : 1.0f; }

void build_standings(Object& root, OrdenarTabela& table, league::PlayerHighlight& highlight, league::FormColumn& form_column) {
    using namespace standings;
    Object& panel = add_panel(root, "Classificação", Rect{16.0f, top, width, first_row + 14 * row_step + 6.0f},
                              theme::panel, 16.0f)
                        .object();
    const TextStyle heading{.font_size = 22.0f, .color = theme::muted, .bold = true};
    for (const Column& column : {position, team, form, played, wins, draws, losses, points}) {
        TextStyle style = heading;
        style.align = column.align;
        add_label(panel, std::string("Cabeçalho_") + column.heading, Rect{column.x, 8.0f, column.width, 40.0f}, style,
                  column.heading);
    }

    const float scale = text_scale(root);
    const TextStyle cell{.font_size = 24.0f * scale, .color = theme::text};
    for (int r = 0; r < state::team_count; ++r) {
        auto& background = add_panel(panel, indexed("Linha_", r),
                                     Rect{4.0f, first_row + static_cast<float>(r) * row_step, width - 8.0f, row_height},
                                     r % 2 == 0 ? palette::row : palette::row_alternate, 6.0f);
        Object& line = background.object();
        // Cells sit in the panel's columns; the row starts 4 px in.
        auto add_cell = [&](const char* name, const Column& column) -> platform::ui::TextLabel& {
            TextStyle style = cell;
            style.align = column.align;
            return add_label(line, indexed(name, r), Rect{column.x - 4.0f, 0.0f, column.width, row_height}, style);
        };
        add_cell("Posição_", position).text = std::to_string(r + 1);
        auto& arrow = add_cell("Movimento_", moved);
        arrow.font_size = 20.0f;
        arrow.bold = true;
        form_column.rows[r].arrow = &arrow;
        table.EquipasText[r] = &add_cell("EquipasText_", team);
        table.EquipasText[r]->font_size = 20.0f * scale;
        build_form_marks(line, form_column.rows[r], r);
        table.NºJogosText[r] = &add_cell("NºJogosText_", played);
        table.VitóriasText[r] = &add_cell("VitóriasText_", wins);
        table.EmpatesText[r] = &add_cell("EmpatesText_", draws);
        table.DerrotasText[r] = &add_cell("DerrotasText_", losses);
        table.Pontostext[r] = &add_cell("Pontostext_", points);
        table.Pontostext[r]->bold = true;
        highlight.rows.push_back({&background, {table.EquipasText[r]}});
    }
}

// The round on display: the caption between the previous and next controls, and the seven
// fixtures, one line each: first team, its goals, a dash, the second team's goals, second team.
namespace round_view {
constexpr float top = 704.0f;
constexpr float bar_height = 64.0f;
constexpr float fixtures_top = top + bar_height + 12.0f;
constexpr float line_step = 50.0f;
constexpr float line_height = 46.0f;
constexpr float name_width = 272.0f;  // the longest default name in bold, and 20-letter custom ones
constexpr float goals_width = 48.0f;
constexpr float dash_width = 16.0f;
constexpr float gap = 4.0f;
}  // namespace round_view

void build_round(Object& root, OrdenarTabela& table, league::PlayerHighlight& highlight) {
    using namespace round_view;
    const TextStyle arrow{.font_size = 36.0f, .color = theme::text, .bold = true};
    add_button(root, "Jornada_Anterior", Rect{16.0f, top, 96.0f, bar_height}, theme::control, "<", arrow)
        .bind([&table] { table.Jornada_Preview(); });
    table.Roundtext = &add_label(root, "Roundtext", Rect{120.0f, top, 480.0f, bar_height},
                                 {.font_size = 34.0f, .color = theme::gold, .bold = true}, "Round 1");
    add_button(root, "Jornada_Seguinte", Rect{608.0f, top, 96.0f, bar_height}, theme::control, ">", arrow)
        .bind([&table] { table.Jornada_Next(); });

    Object& panel = add_panel(root, "Jornada", Rect{16.0f, fixtures_top, 688.0f, 8.0f + 7 * line_step + 4.0f},
                              theme::panel, 16.0f)
                        .object();
    const float scale = text_scale(root);
    const TextStyle name{.font_size = 22.0f * scale, .color = theme::text};
    const TextStyle goals{.font_size = 26.0f * scale, .color = theme::gold, .bold = true};
    for (int k = 0; k < state::team_count / 2; ++k) {
        auto& background = add_panel(panel, indexed("Jogo_", k),
                                     Rect{8.0f, 8.0f + static_cast<float>(k) * line_step, 672.0f, line_height},
                                     k % 2 == 0 ? palette::row : palette::row_alternate, 6.0f);
        Object& line = background.object();
        const int first = 2 * k;
        const int second = 2 * k + 1;
        TextStyle first_name = name;
        first_name.align = HorizontalAlign::right;
        TextStyle second_name = name;
        second_name.align = HorizontalAlign::left;
        float x = gap;
        table.Rondas[first] = &add_label(line, indexed("Rondas_", first), Rect{x, 0.0f, name_width, line_height}, first_name);
        x += name_width + gap;
        table.Resultados[first] = &add_label(line, indexed("Resultados_", first), Rect{x, 0.0f, goals_width, line_height}, goals);
        x += goals_width;
        add_label(line, indexed("Traço_", k), Rect{x, 0.0f, dash_width, line_height}, goals, "-");
        x += dash_width;
        table.Resultados[second] = &add_label(line, indexed("Resultados_", second), Rect{x, 0.0f, goals_width, line_height}, goals);
        x += goals_width + gap;
        table.Rondas[second] = &add_label(line, indexed("Rondas_", second), Rect{x, 0.0f, name_width, line_height}, second_name);
        highlight.rows.push_back({&background, {table.Rondas[first], table.Rondas[second]}});
    }
}

}  // namespace

void build_tabela(platform::engine::Screen& screen) {
    career::music_player(screen.engine());
    Object& root = screen.root();
    add_panel(root, "Fundo", theme::full_canvas, palette::pitch);

    // Before the table's controller, so that it sees the rounds played before this entry.
    auto& recap = root.add_child("Resumo_Ronda").add<league::RoundRecap>();
    Object& league = root.add_child("Liga");
    auto& table = league.add<OrdenarTabela>();
    auto& highlight = league.add<league::PlayerHighlight>();
    auto& form_column = league.add<league::FormColumn>();
    Object& season_end_object = root.add_child("FimdeEpoca");
    auto& season_end = season_end_object.add<FimdeEpoca>();
    auto& ceremony = season_end_object.add<league::SeasonCeremony>();
    for (int i = 0; i < state::team_count; ++i) table.Equipas[i] = state::default_team_names[i];

    // Back to the menu, top left; Esc does the same.
    add_back_button(root, "Voltar_Menu", Rect{16.0f, 22.0f, 76.0f, 64.0f}, "<", std::string("menu"));
    table.Season_x = &add_label(root, "Season_x", Rect{104.0f, 28.0f, 220.0f, 52.0f},
                                {.font_size = 34.0f, .color = theme::text, .align = HorizontalAlign::left, .bold = true});
    table.Team = &add_label(root, "Team", Rect{332.0f, 28.0f, 364.0f, 52.0f},
                            {.font_size = 28.0f, .color = theme::gold, .align = HorizontalAlign::right, .bold = true});
    highlight.team = table.Team;

    build_standings(root, table, highlight, form_column);
    build_round(root, table, highlight);

    const Rect action{40.0f, 1168.0f, 640.0f, 88.0f};
    const TextStyle action_text{.font_size = 34.0f, .color = theme::text, .bold = true};
    // Play leads to the locker room, and names the match it leads to: the round the entry has
    // just booked is played by then, since the button starts after the table's controller.
    auto& play = add_button(root, "Botão1", action, theme::go, "Play match",
                            {.font_size = 28.0f, .color = theme::text, .bold = true});
    play.bind([&play] { play.engine().load_screen("select"); });
    play.object().add<platform::ui::FirstFocus>();
    auto& caption = *play.object().child("Botão1_Texto")->get<platform::ui::TextLabel>();
    caption.wrap = true;  // a long custom name takes a second line
    play.object().add<OnStart>([&caption] {
        const std::string next = league::describe(league::next_match(caption.engine().store()));
        if (!next.empty()) caption.text = next;
    });
    auto& finish = add_button(root, "Botão2", action, palette::trophy, "End of season", action_text);
    finish.object().add<platform::ui::FirstFocus>();
    // A whole season played is the game's achievement.
    auto& ranking = root.add_child("PlayGamesRanking").add<PlayGamesRanking>();
    // The trophy action pays and raises the season once per finished league, however often
    // the panel is opened.
    finish.bind([&finish, &season_end, &ranking, &ceremony, &recap] {
        ranking.UnlockAchievement();
        recap.close();
        ceremony.open();  // reads the season before the trophy action raises it
        season_end.FimdeEpoca_Trofeu();
        finish.object().set_active(false);
    });
    table.Botão1 = &play.object();
    table.Botão2 = &finish.object();
    finish.object().set_active(false);

    tabela::build_recap(root, recap);
    tabela::build_trophy_panel(root, season_end, ceremony, finish.object());
}

}  // namespace screens
