#include "screens/tabela_overlays.hpp"

#include <array>
#include <string>
#include <vector>

#include "league/fimde_epoca.hpp"
#include "league/recap.hpp"
#include "league/season_ceremony.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/back_control.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout.hpp"
#include "platform/ui/text_label.hpp"
#include "platform/ui/focus_navigation.hpp"
#include "screens/screen_parts.hpp"
#include "screens/service_overlays.hpp"
#include "screens/theme.hpp"
#include "state/league_reset.hpp"

namespace screens::tabela {
namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::HorizontalAlign;
using platform::ui::Rect;
namespace layout = platform::ui::layout;
using layout::px;

constexpr Color silver{0.62f, 0.66f, 0.70f, 1.0f};
constexpr Color bronze{0.68f, 0.44f, 0.24f, 1.0f};

constexpr int others = state::team_count / 2 - 1;
constexpr int per_column = state::team_count / 2;

// Where the recap's parts lie on its card. Standing, down the card: the title, the verdict, the
// player's score and teams, the other results, the table now in two columns, and the hint.
// Lying, the title across the card over three columns: the player's match over the hint, the other
// results, the table now.
struct RecapLayout {
    Rect title, verdict, score, names, others_heading, table_heading, hint;
    std::vector<Rect> results, places;
    float score_size = 80.0f;  ///< the player's score, two figures a side within its column
    float names_size = 24.0f;  ///< the player's two teams
    float result_size = 21.0f; ///< each other fixture, names and score on one line
};

RecapLayout recap_layout(const Rect& card, bool standing) {
    RecapLayout out;
    const auto text_line = [](const Rect& line) { return layout::pad(line, layout::sides(20.0f, 0.0f)); };
    const auto heading_line = [](const Rect& line) { return layout::pad(line, layout::sides(28.0f, 0.0f)); };
    if (standing) {
        const std::vector<Rect> band = layout::column(card, std::array{px(56.0f).spaced(16.0f), px(84.0f).spaced(12.0f), px(96.0f).spaced(8.0f),
                                                                      px(44.0f).spaced(4.0f), px(40.0f).spaced(16.0f),
                                                                      px(others * 44.0f - 2.0f).spaced(4.0f), px(40.0f).spaced(14.0f),
                                                                      px(per_column * 52.0f - 4.0f).spaced(4.0f), px(48.0f).spaced(4.0f)});
        out.title = text_line(band[0]);
        out.verdict = layout::align(band[1], 320.0f, band[1].height);
        out.score = text_line(band[2]);
        out.names = text_line(band[3]);
        out.others_heading = heading_line(band[4]);
        out.results = layout::column(layout::pad(band[5], layout::sides(12.0f, 0.0f)), layout::repeat(others, px(42.0f)), 2.0f);
        out.table_heading = heading_line(band[6]);
        const std::vector<Rect> halves = layout::row(layout::pad(band[7], {28.0f, 0.0f, 24.0f, 0.0f}), layout::repeat(2, layout::fill()), 12.0f);
        for (int place = 0; place < state::team_count; ++place) {
            const std::vector<Rect> lines = layout::column(halves[place < per_column ? 0 : 1], layout::repeat(per_column, px(48.0f)), 4.0f);
            out.places.push_back(lines[place % per_column]);
        }
        out.hint = text_line(band[8]);
        return out;
    }
    // The title across the card, the three columns under it; the teams take two lines under the
    // score. The columns are as wide as the league's longest names need: the pair of them with
    // two-figure scores in the middle, a name with its "v" on the left, a place with a two-figure
    // move on the right.
    const std::vector<Rect> rows = layout::column(card, std::array{px(56.0f).spaced(16.0f), layout::fill().spaced(12.0f)});
    out.title = text_line(rows[0]);
    const std::vector<Rect> columns = layout::row(layout::pad(rows[1], {0.0f, 0.0f, 0.0f, 8.0f}), std::array{px(330.0f), layout::fill(), px(330.0f)}, 8.0f);
    const std::vector<Rect> band = layout::column(columns[0], std::array{px(84.0f), px(96.0f).spaced(8.0f), px(68.0f).spaced(4.0f), layout::fill(), px(48.0f)});
    out.verdict = layout::align(band[0], 300.0f, band[0].height);
    out.score = text_line(band[1]);
    out.score_size = 60.0f;
    out.names_size = theme::text_size::caption;
    out.result_size = theme::text_size::small;
    out.names = text_line(band[2]);
    out.hint = text_line(band[4]);
    const std::vector<Rect> middle = layout::column(columns[1], std::array{px(40.0f), px(others * 44.0f - 2.0f).spaced(12.0f)});
    out.others_heading = heading_line(middle[0]);
    out.results = layout::column(layout::pad(middle[1], layout::sides(12.0f, 0.0f)), layout::repeat(others, px(42.0f)), 2.0f);
    const std::vector<Rect> right = layout::column(columns[2], std::array{px(40.0f), layout::fill().spaced(12.0f)});
    out.table_heading = heading_line(right[0]);
    out.places = layout::column(layout::pad(right[1], layout::sides(12.0f, 0.0f)), layout::repeat(state::team_count, px(28.0f)), 2.0f);
    return out;
}

}  // namespace

void build_recap(Object& root, league::RoundRecap& recap, const Rect& above_action) {
    // The screen above the action button is the close control: a tap anywhere there, Return
    // on its focus, or Esc. The action button stays in reach, to go on at once.
    auto& shade = add_button(root, "Resumo", above_action, theme::shade, "", {});
    shade.looks.hovered = shade.looks.normal;
    shade.looks.pressed = shade.looks.normal;
    shade.object().add<platform::ui::BackControl>();
    shade.bind([&recap] { recap.close(); });
    const Rect card_rect = layout::pad(above_action, {24.0f, 24.0f, 24.0f, 16.0f});
    Object& card = add_panel(shade.object(), "Cartão_Resumo", card_rect, theme::panel, 24.0f).object();
    const RecapLayout at = recap_layout(layout::inside(card_rect), root.screen().orientation() == platform::engine::Orientation::portrait);
    recap.title = &add_label(card, "Resumo_Título", at.title, {.font_size = 36.0f, .color = theme::gold, .bold = true});
    auto& verdict = add_panel(card, "Resumo_Resultado", at.verdict, theme::go, 18.0f);
    recap.verdict_background = &verdict;
    recap.verdict = &add_label(verdict.object(), "Resumo_Veredicto", layout::inside(at.verdict),
                               {.font_size = 52.0f, .color = theme::text, .bold = true});
    recap.player_score = &add_label(card, "Resumo_Marcador", at.score, {.font_size = at.score_size, .color = theme::text, .bold = true});
    recap.player_names = &add_label(card, "Resumo_Equipas", at.names,
                                    {.font_size = at.names_size, .color = theme::muted, .bold = true});
    recap.player_names->wrap = at.names.height > 2.0f * at.names_size;

    const TextStyle heading{.font_size = theme::text_size::body, .color = theme::gold, .align = HorizontalAlign::left, .bold = true};
    add_label(card, "Resumo_Outros", at.others_heading, heading, "Other results");
    const TextStyle result{.font_size = at.result_size, .color = theme::text};
    for (int k = 0; k < others; ++k) recap.results.push_back(&add_label(card, "Resumo_Jogo_" + std::to_string(k), at.results[k], result));
    add_label(card, "Resumo_Tabela", at.table_heading, heading, "The table now");
    const TextStyle moved{.font_size = theme::text_size::small, .color = theme::text, .align = HorizontalAlign::left};
    for (int place = 0; place < state::team_count; ++place) {
        recap.movements.push_back(&add_label(card, "Resumo_Posição_" + std::to_string(place), at.places[place], moved));
    }
    add_label(card, "Resumo_Toque", at.hint, {.font_size = theme::text_size::body, .color = theme::muted},
              "Tap to continue");
    shade.object().set_active(false);
    recap.panel = &shade.object();
    recap.after_win = [&recap] { ask_pending_rating(recap.engine()); };
}

namespace {

// Where the trophy card's parts lie. Standing, down the card: the title, the cup, the champion,
// the podium standing on its ground, the player's place and figures, the two actions. Lying, the
// title, the champion and the podium on the left; the cup, the place, the figures and the actions
// on the right.
struct TrophyLayout {
    Rect card, title, cup, champion, podium, place, figures, actions;
};

TrophyLayout trophy_layout(const Rect& canvas, bool standing) {
    const auto text_line = [](const Rect& line) { return layout::pad(line, layout::sides(20.0f, 0.0f)); };
    TrophyLayout out;
    if (standing) {
        out.card = layout::align(canvas, 640.0f, 1040.0f);
        const std::vector<Rect> band = layout::column(layout::inside(out.card),
                                                      std::array{px(60.0f).spaced(20.0f), px(100.0f).spaced(12.0f), px(96.0f).spaced(8.0f),
                                                                 px(344.0f), px(52.0f).spaced(24.0f), px(100.0f).spaced(8.0f),
                                                                 px(96.0f).spaced(56.0f)});
        out = {out.card, text_line(band[0]), layout::align(band[1], 100.0f, 100.0f), text_line(band[2]), band[3],
               text_line(band[4]), text_line(band[5]), band[6]};
        return out;
    }
    out.card = layout::align(canvas, 1240.0f, 620.0f);
    const std::vector<Rect> halves = layout::row(layout::inside(out.card), std::array{px(640.0f), layout::fill()});
    const std::vector<Rect> left = layout::column(halves[0], std::array{px(60.0f).spaced(20.0f), px(96.0f).spaced(12.0f), px(344.0f).spaced(8.0f)});
    const std::vector<Rect> right = layout::column(halves[1], std::array{px(100.0f).spaced(40.0f), px(52.0f).spaced(24.0f), px(100.0f).spaced(8.0f),
                                                                         px(96.0f).spaced(48.0f)});
    out = {out.card, text_line(left[0]), layout::align(right[0], 100.0f, 100.0f), text_line(left[1]), left[2],
           text_line(right[1]), text_line(right[2]), right[3]};
    return out;
}

}  // namespace

void build_trophy_panel(Object& root, FimdeEpoca& season_end, league::SeasonCeremony& ceremony, Object& finish_button) {
    const Rect canvas = platform::ui::canvas_area(root.screen());
    const TrophyLayout at = trophy_layout(canvas, root.screen().orientation() == platform::engine::Orientation::portrait);
    Object& shade = add_panel(root, "Panel_Trofeu", canvas, theme::shade).object();
    Object& card = add_panel(shade, "Cartão_Trofeu", at.card, theme::panel, 24.0f).object();
    add_label(card, "Título_Trofeu", at.title, {.font_size = 40.0f, .color = theme::gold, .bold = true}, "Season over");
    add_panel(card, "Taça", at.cup, theme::trophy, 50.0f);
    auto& champion = add_label(card, "Campeão", at.champion, {.font_size = 32.0f, .color = theme::text, .bold = true});
    champion.wrap = true;

    // The podium: second on the left, the champion in the middle and higher, third on the right,
    // each name centred over its step.
    struct Step {
        int slot;
        float height;
        Color color;
    };
    const std::vector<Rect> slots = layout::row(layout::pad(at.podium, layout::sides(28.0f, 0.0f)), layout::repeat(3, px(184.0f)), 16.0f);
    const Step steps[3] = {{1, 190.0f, theme::trophy}, {0, 140.0f, silver}, {2, 104.0f, bronze}};
    for (int p = 0; p < 3; ++p) {
        const Step& s = steps[p];
        const std::string place = std::to_string(p + 1);
        const Rect step = layout::align(slots[static_cast<std::size_t>(s.slot)], 184.0f, s.height, layout::Align::center, layout::Align::end);
        auto& name = add_label(card, "Pódio_Nome_" + place, layout::align(Rect{step.x, step.y - 76.0f, step.width, 72.0f}, step.width + 8.0f, 72.0f),
                               {.font_size = 21.0f, .color = theme::text, .bold = true});
        name.wrap = true;
        ceremony.podium_names[p] = &name;
        Object& block = add_panel(card, "Pódio_" + place, step, s.color, 10.0f).object();
        const std::vector<Rect> lines = layout::column(layout::inside(step), std::array{px(56.0f).spaced(6.0f), px(36.0f).spaced(-2.0f)});
        add_label(block, "Pódio_Lugar_" + place, lines[0], {.font_size = 44.0f, .color = theme::text, .bold = true}, place);
        ceremony.podium_points[p] = &add_label(block, "Pódio_Pontos_" + place, lines[1],
                                               {.font_size = theme::text_size::body, .color = theme::text, .bold = true});
    }

    auto& place = add_label(card, "Lugar_Final", at.place, {.font_size = theme::text_size::label, .color = theme::gold, .bold = true});
    place.wrap = true;
    ceremony.place = &place;
    auto& figures = add_label(card, "Números_Época", at.figures, {.font_size = theme::text_size::note, .color = theme::text});
    figures.wrap = true;
    ceremony.figures = &figures;
    const std::vector<Rect> actions = layout::row(layout::align(at.actions, 560.0f, at.actions.height), std::array{px(300.0f), px(240.0f)}, 20.0f);

    // The focus starts on New season; Back (or Esc) closes the panel and leaves the season
    // finished, its button still there.
    const TextStyle action{.font_size = 32.0f, .color = theme::text, .bold = true};
    auto& new_season = add_button(card, "Nova_Epoca", actions[0], theme::go, "New season", action);
    new_season.bind([&season_end] {
        season_end.Nova_Epoca();
        season_end.engine().load_screen("Tabela");
    });
    new_season.object().add<platform::ui::FirstFocus>();
    auto& back = add_button(card, "Fechar_Trofeu", actions[1], theme::control, "Back", action);
    back.object().add<platform::ui::BackControl>();
    back.bind([&season_end, &finish_button] {
        season_end.Fechar_Trofeu();
        finish_button.set_active(true);
    });
    season_end.Panel_Trofeu = &shade;
    season_end.Campeão = &champion;
    shade.set_active(false);
}

}  // namespace screens::tabela
