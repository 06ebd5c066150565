#include "screens/tabela_screen.hpp"

#include <array>
#include <string>
#include <vector>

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
#include "platform/ui/layout.hpp"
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
namespace layout = platform::ui::layout;

namespace palette {
constexpr Color row{0.09f, 0.27f, 0.18f, 1.0f};
constexpr Color row_alternate{0.12f, 0.32f, 0.22f, 1.0f};
}  // namespace palette

std::string indexed(const char* prefix, int index) { return prefix + std::to_string(index); }

// Standing, the page from top to bottom: the title bar over the standings, the round bar over
// its fixtures, and the action control at the foot. Lying, the title bar and the standings on the
// left; the round bar, its fixtures and the action control on the right.
struct TabelaPage {
    Rect title_bar;
    Rect standings;
    Rect round_bar;
    Rect fixtures;
    Rect action;
    Rect above_action;  ///< what the recap covers, leaving the action in reach
    bool fixtures_in_two_lines = false;
};

constexpr float bar_height = 64.0f;
constexpr float standings_height = 590.0f;
constexpr float action_width = 640.0f;
constexpr float action_height = 88.0f;

TabelaPage tabela_page_layout(const platform::engine::Screen& screen) {
    using layout::px;
    const Rect canvas = platform::ui::canvas_area(screen);
    const Rect page = layout::pad(canvas, {theme::margin, 22.0f, theme::margin, 24.0f});
    const std::array bar_over_panel{px(bar_height), layout::fill()};
    TabelaPage out;
    if (screen.orientation() == platform::engine::Orientation::portrait) {
        const std::array groups{px(bar_height + 10.0f + standings_height), px(bar_height + 12.0f + 362.0f)};
        const std::vector<Rect> group = layout::column(page, groups, 18.0f);
        const std::vector<Rect> table = layout::column(group[0], bar_over_panel, 10.0f);
        const std::vector<Rect> round = layout::column(group[1], bar_over_panel, 12.0f);
        out = {table[0], table[1], round[0], round[1], layout::align(page, action_width, action_height, layout::Align::center, layout::Align::end)};
        out.above_action = Rect{0.0f, 0.0f, canvas.width, 1160.0f};
        return out;
    }
    // The standings at their portrait width; the round takes what is left beside them.
    const std::vector<Rect> sides = layout::row(page, std::array{px(theme::portrait_canvas.width - 2.0f * theme::margin), layout::fill()}, 16.0f);
    const std::vector<Rect> table = layout::column(sides[0], std::array{px(bar_height), px(standings_height)}, 10.0f);
    const std::vector<Rect> round = layout::column(sides[1], std::array{px(bar_height), px(488.0f).spaced(12.0f)});
    out = {table[0], table[1], round[0], round[1], layout::align(sides[1], sides[1].width, action_height, layout::Align::center, layout::Align::end)};
    out.above_action = Rect{0.0f, 0.0f, canvas.width, out.action.y - 8.0f};
    out.fixtures_in_two_lines = true;
    return out;
}

// The standings: a header row and fourteen rows of position, last round's movement, team,
// form (the last five results), played, wins, draws, losses and points.
namespace standings {
constexpr float row_height = 36.0f;
constexpr float row_gap = 2.0f;
constexpr float mark_size = 22.0f;
constexpr float mark_gap = 2.0f;

// The rectangles of one line's cells, across a line of the standings' width.
struct Cells {
    Rect position, moved, team, form, played, wins, draws, losses, points;
};

Cells cells(const Rect& line) {
    using layout::fill;
    using layout::px;
    // The place stands right-aligned and its arrow starts a clear gap after it, so that "14" and
    // "▼13" never touch; the figures sit shoulder to shoulder.
    const std::vector<Rect> place = layout::row(layout::pad(line, {0.0f, 0.0f, 4.0f, 0.0f}), std::array{px(36.0f), fill()}, 8.0f);
    const std::vector<Rect> rest = layout::row(place[1], std::array{px(38.0f), px(254.0f), px(120.0f), fill()}, 2.0f);
    const std::vector<Rect> figures = layout::row(rest[3], std::array{px(38.0f), px(38.0f), px(38.0f), px(38.0f), fill()});
    return {place[0], rest[0], rest[1], rest[2], figures[0], figures[1], figures[2], figures[3], figures[4]};
}

struct Heading {
    const char* text;
    Rect Cells::*cell;
    HorizontalAlign align;
};
constexpr std::array headings{Heading{"#", &Cells::position, HorizontalAlign::right}, Heading{"Team", &Cells::team, HorizontalAlign::left},
                              Heading{"Form", &Cells::form, HorizontalAlign::center}, Heading{"P", &Cells::played, HorizontalAlign::center},
                              Heading{"W", &Cells::wins, HorizontalAlign::center},   Heading{"D", &Cells::draws, HorizontalAlign::center},
                              Heading{"L", &Cells::losses, HorizontalAlign::center}, Heading{"Pts", &Cells::points, HorizontalAlign::center}};
}  // namespace standings

// The five form marks of row r: small coloured squares with W, D or L, centred in the form cell.
void build_form_marks(Object& line, const Rect& cell, league::FormColumn::Row& row, int r) {
    using namespace standings;
    // Regular, not bold: a bold W is wider than its square in a small window and would be cut.
    const TextStyle letter{.font_size = theme::text_size::small, .color = theme::text};
    constexpr int marks = league::FormColumn::marks;
    const Rect strip = layout::align(cell, marks * mark_size + (marks - 1) * mark_gap, mark_size);
    const std::vector<Rect> squares = layout::row(strip, layout::repeat(marks, layout::px(mark_size)), mark_gap);
    for (int m = 0; m < marks; ++m) {
        auto& mark = add_panel(line, indexed("Forma_", r) + "_" + std::to_string(m), squares[m], theme::control, 4.0f);
        row.backgrounds[m] = &mark;
        row.letters[m] = &add_label(mark.object(), indexed("Forma_Letra_", r) + "_" + std::to_string(m), layout::inside(squares[m]), letter);
        mark.object().set_active(false);
    }
}

// The settings' text size for the table and the fixtures: a tenth larger when chosen, as much as
// the longest default name keeps in its column.
float text_scale(const Object& root) { return root.engine().store().get_int(state::keys::table_text_size) == 1 ? 1.1f : 1.0f; }

void build_standings(Object& root, const Rect& area, OrdenarTabela& table, league::PlayerHighlight& highlight,
                     league::FormColumn& form_column) {
    using namespace standings;
    Object& panel = add_panel(root, "Classificação", area, theme::panel, 16.0f).object();
    const std::array parts{layout::px(40.0f), layout::fill()};
    const std::vector<Rect> header_and_rows = layout::column(layout::pad(layout::inside(area), {4.0f, 8.0f, 4.0f, 6.0f}), parts, 4.0f);
    const Cells header = cells(header_and_rows[0]);
    for (const Heading& heading : headings) {
        add_label(panel, std::string("Cabeçalho_") + heading.text, header.*heading.cell,
                  {.font_size = theme::text_size::caption, .color = theme::muted, .align = heading.align, .bold = true}, heading.text);
    }

    const float scale = text_scale(root);
    const std::vector<Rect> lines = layout::column(header_and_rows[1], layout::repeat(state::team_count, layout::px(standings::row_height)), row_gap);
    for (int r = 0; r < state::team_count; ++r) {
        auto& background = add_panel(panel, indexed("Linha_", r), lines[r], r % 2 == 0 ? palette::row : palette::row_alternate, 6.0f);
        Object& line = background.object();
        const Cells cell = cells(layout::inside(lines[r]));
        auto add_cell = [&](const char* name, const Rect& rect, HorizontalAlign align) -> platform::ui::TextLabel& {
            return add_label(line, indexed(name, r), rect, {.font_size = theme::text_size::body * scale, .color = theme::text, .align = align});
        };
        add_cell("Posição_", cell.position, HorizontalAlign::right).text = std::to_string(r + 1);
        auto& arrow = add_cell("Movimento_", cell.moved, HorizontalAlign::left);
        arrow.font_size = theme::text_size::small;
        arrow.bold = true;
        form_column.rows[r].arrow = &arrow;
        table.EquipasText[r] = &add_cell("EquipasText_", cell.team, HorizontalAlign::left);
        table.EquipasText[r]->font_size = theme::text_size::small * scale;
        build_form_marks(line, cell.form, form_column.rows[r], r);
        table.NºJogosText[r] = &add_cell("NºJogosText_", cell.played, HorizontalAlign::center);
        table.VitóriasText[r] = &add_cell("VitóriasText_", cell.wins, HorizontalAlign::center);
        table.EmpatesText[r] = &add_cell("EmpatesText_", cell.draws, HorizontalAlign::center);
        table.DerrotasText[r] = &add_cell("DerrotasText_", cell.losses, HorizontalAlign::center);
        table.Pontostext[r] = &add_cell("Pontostext_", cell.points, HorizontalAlign::center);
        table.Pontostext[r]->bold = true;
        highlight.rows.push_back({&background, {table.EquipasText[r]}});
    }
}

// The round on display: the caption between the previous and next controls, and the seven
// fixtures. Standing, one line each: first team, its goals, a dash, the second team's goals,
// second team; lying, the two teams one over the other, each with its goals at the right.
namespace round_view {
constexpr float line_height = 46.0f;
constexpr float two_line_height = 64.0f;
constexpr float line_gap = 4.0f;
constexpr float name_width = 272.0f;  // the longest default name in bold, and 20-letter custom ones
constexpr float goals_width = 48.0f;
constexpr float dash_width = 16.0f;

struct FixtureCells {
    Rect first, first_goals, dash, second_goals, second;
};

FixtureCells fixture_cells(const Rect& line, bool two_lines) {
    using layout::fill;
    using layout::px;
    const Rect inner = layout::pad(line, layout::sides(4.0f, 0.0f));
    if (two_lines) {
        const std::vector<Rect> teams = layout::column(inner, layout::repeat(2, fill()));
        const auto name_and_goals = [](const Rect& team) { return layout::row(layout::pad(team, layout::sides(8.0f, 0.0f)), std::array{fill(), px(goals_width)}, 8.0f); };
        const std::vector<Rect> first = name_and_goals(teams[0]);
        const std::vector<Rect> second = name_and_goals(teams[1]);
        return {first[0], first[1], Rect{}, second[1], second[0]};
    }
    const std::vector<Rect> sides = layout::row(inner, std::array{px(name_width), px(2.0f * goals_width + dash_width), px(name_width)}, 4.0f);
    const std::vector<Rect> score = layout::row(sides[1], std::array{px(goals_width), px(dash_width), px(goals_width)});
    return {sides[0], score[0], score[1], score[2], sides[2]};
}
}  // namespace round_view

void build_round(Object& root, const TabelaPage& page, OrdenarTabela& table, league::PlayerHighlight& highlight) {
    using namespace round_view;
    using layout::fill;
    using layout::px;
    const TextStyle arrow{.font_size = 36.0f, .color = theme::text, .bold = true};
    const std::vector<Rect> controls = layout::row(page.round_bar, std::array{px(96.0f), fill(), px(96.0f)}, 8.0f);
    add_button(root, "Jornada_Anterior", controls[0], theme::control, "<", arrow).bind([&table] { table.Jornada_Preview(); });
    table.Roundtext = &add_label(root, "Roundtext", controls[1], {.font_size = theme::text_size::heading, .color = theme::gold, .bold = true},
                                 "Round 1");
    add_button(root, "Jornada_Seguinte", controls[2], theme::control, ">", arrow).bind([&table] { table.Jornada_Next(); });

    const Rect& area = page.fixtures;
    const bool two_lines = page.fixtures_in_two_lines;
    Object& panel = add_panel(root, "Jornada", area, theme::panel, 16.0f).object();
    const float scale = text_scale(root);
    const TextStyle goals{.font_size = 26.0f * scale, .color = theme::gold, .bold = true};
    const TextStyle goals_last{.font_size = goals.font_size, .color = goals.color, .align = two_lines ? HorizontalAlign::right : HorizontalAlign::center,
                               .bold = true};
    const std::vector<Rect> lines = layout::column(layout::pad(layout::inside(area), layout::all(8.0f)),
                                                   layout::repeat(state::team_count / 2, px(two_lines ? two_line_height : line_height)), line_gap);
    for (int k = 0; k < state::team_count / 2; ++k) {
        auto& background = add_panel(panel, indexed("Jogo_", k), lines[k], k % 2 == 0 ? palette::row : palette::row_alternate, 6.0f);
        Object& line = background.object();
        const int first = 2 * k;
        const int second = 2 * k + 1;
        const FixtureCells cells = fixture_cells(layout::inside(lines[k]), two_lines);
        const HorizontalAlign first_align = two_lines ? HorizontalAlign::left : HorizontalAlign::right;
        table.Rondas[first] = &add_label(line, indexed("Rondas_", first), cells.first,
                                         {.font_size = theme::text_size::caption * scale, .color = theme::text, .align = first_align});
        table.Resultados[first] = &add_label(line, indexed("Resultados_", first), cells.first_goals, goals_last);
        add_label(line, indexed("Traço_", k), cells.dash, goals, "-");
        table.Resultados[second] = &add_label(line, indexed("Resultados_", second), cells.second_goals, goals_last);
        table.Rondas[second] = &add_label(line, indexed("Rondas_", second), cells.second,
                                          {.font_size = theme::text_size::caption * scale, .color = theme::text, .align = HorizontalAlign::left});
        highlight.rows.push_back({&background, {table.Rondas[first], table.Rondas[second]}});
    }
}

}  // namespace

void build_tabela(platform::engine::Screen& screen) {
    career::music_player(screen.engine());
    Object& root = screen.root();
    add_panel(root, "Fundo", platform::ui::canvas_area(screen), theme::pitch);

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

    const TabelaPage page = tabela_page_layout(screen);
    // Back to the menu, top left; Esc does the same. Then the season and the player's team.
    const std::vector<Rect> title = layout::row(page.title_bar, std::array{layout::px(76.0f), layout::fill()}, 12.0f);
    const std::vector<Rect> names =
        layout::row(layout::pad(title[1], layout::sides(0.0f, 6.0f)), std::array{layout::px(220.0f), layout::px(364.0f)}, 8.0f);
    add_back_button(root, "Voltar_Menu", title[0], "<", std::string("menu"));
    table.Season_x = &add_label(root, "Season_x", names[0],
                                {.font_size = theme::text_size::heading, .color = theme::text, .align = HorizontalAlign::left, .bold = true});
    table.Team = &add_label(root, "Team", names[1],
                            {.font_size = theme::text_size::label, .color = theme::gold, .align = HorizontalAlign::right, .bold = true});
    highlight.team = table.Team;

    build_standings(root, page.standings, table, highlight, form_column);
    build_round(root, page, table, highlight);

    const Rect& action = page.action;
    const TextStyle action_text{.font_size = 34.0f, .color = theme::text, .bold = true};
    // Play leads to the locker room, and names the match it leads to: the round the entry has
    // just booked is played by then, since the button starts after the table's controller.
    auto [play, play_face, caption] =
        add_captioned_button(root, "Botão1", action, theme::go, "Play match", {.font_size = theme::text_size::label, .color = theme::text, .bold = true});
    play.bind([&play = play] { play.engine().load_screen("select"); });
    play.object().add<platform::ui::FirstFocus>();
    caption.wrap = true;  // a long custom name takes a second line
    play.object().add<OnStart>([&caption = caption] {
        const std::string next = league::describe(league::next_match(caption.engine().store()));
        if (!next.empty()) caption.text = next;
    });
    auto& finish = add_button(root, "Botão2", action, theme::trophy, "End of season", action_text);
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

    tabela::build_recap(root, recap, page.above_action);
    tabela::build_trophy_panel(root, season_end, ceremony, finish.object());
}

}  // namespace screens
