#include "screens/tabela_overlays.hpp"

#include <string>

#include "league/fimde_epoca.hpp"
#include "league/recap.hpp"
#include "league/season_ceremony.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/back_control.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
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

constexpr Color trophy{0.86f, 0.62f, 0.12f, 1.0f};
constexpr Color silver{0.62f, 0.66f, 0.70f, 1.0f};
constexpr Color bronze{0.68f, 0.44f, 0.24f, 1.0f};

}  // namespace

void build_recap(Object& root, league::RoundRecap& recap) {
    // The screen above the action button is the close control: a tap anywhere there, Return
    // on its focus, or Esc. The action button stays in reach, to go on at once.
    auto& shade = add_button(root, "Resumo", Rect{0.0f, 0.0f, platform::ui::canvas_width, 1160.0f}, theme::shade, "", {});
    shade.looks.hovered = shade.looks.normal;
    shade.looks.pressed = shade.looks.normal;
    shade.object().add<platform::ui::BackControl>();
    shade.bind([&recap] { recap.close(); });
    Object& card = add_panel(shade.object(), "Cartão_Resumo", Rect{24.0f, 24.0f, 672.0f, 1120.0f}, theme::panel, 24.0f).object();

    recap.title = &add_label(card, "Resumo_Título", Rect{20.0f, 16.0f, 632.0f, 56.0f},
                             {.font_size = 36.0f, .color = theme::gold, .bold = true});
    auto& verdict = add_panel(card, "Resumo_Resultado", Rect{176.0f, 84.0f, 320.0f, 84.0f}, theme::go, 18.0f);
    recap.verdict_background = &verdict;
    recap.verdict = &add_label(verdict.object(), "Resumo_Veredicto", Rect{0.0f, 0.0f, 320.0f, 84.0f},
                               {.font_size = 52.0f, .color = theme::text, .bold = true});
    recap.player_score = &add_label(card, "Resumo_Marcador", Rect{20.0f, 176.0f, 632.0f, 96.0f},
                                    {.font_size = 80.0f, .color = theme::text, .bold = true});
    recap.player_names = &add_label(card, "Resumo_Equipas", Rect{20.0f, 276.0f, 632.0f, 44.0f},
                                    {.font_size = 24.0f, .color = theme::muted, .bold = true});

    const TextStyle heading{.font_size = 24.0f, .color = theme::gold, .align = HorizontalAlign::left, .bold = true};
    add_label(card, "Resumo_Outros", Rect{28.0f, 336.0f, 616.0f, 40.0f}, heading, "Other results");
    const TextStyle result{.font_size = 21.0f, .color = theme::text};
    for (int k = 0; k < state::team_count / 2 - 1; ++k) {
        recap.results.push_back(&add_label(card, "Resumo_Jogo_" + std::to_string(k),
                                           Rect{12.0f, 380.0f + static_cast<float>(k) * 44.0f, 648.0f, 42.0f}, result));
    }
    add_label(card, "Resumo_Tabela", Rect{28.0f, 656.0f, 616.0f, 40.0f}, heading, "The table now");
    const TextStyle moved{.font_size = 20.0f, .color = theme::text, .align = HorizontalAlign::left};
    for (int place = 0; place < state::team_count; ++place) {
        const float x = place < 7 ? 28.0f : 344.0f;
        const float y = 700.0f + static_cast<float>(place % 7) * 52.0f;
        auto& line = add_label(card, "Resumo_Posição_" + std::to_string(place), Rect{x, y, 304.0f, 48.0f}, moved);
        recap.movements.push_back(&line);
    }
    add_label(card, "Resumo_Toque", Rect{20.0f, 1064.0f, 632.0f, 48.0f}, {.font_size = 24.0f, .color = theme::muted},
              "Tap to continue");
    shade.object().set_active(false);
    recap.panel = &shade.object();
    recap.after_win = [&recap] { ask_pending_rating(recap.engine()); };
}

void build_trophy_panel(Object& root, FimdeEpoca& season_end, league::SeasonCeremony& ceremony, Object& finish_button) {
    Object& shade = add_panel(root, "Panel_Trofeu", theme::full_canvas, theme::shade).object();
    Object& card = add_panel(shade, "Cartão_Trofeu", Rect{40.0f, 120.0f, 640.0f, 1040.0f}, theme::panel, 24.0f).object();
    add_label(card, "Título_Trofeu", Rect{20.0f, 20.0f, 600.0f, 60.0f}, {.font_size = 40.0f, .color = theme::gold, .bold = true},
              "Season over");
    add_panel(card, "Taça", Rect{270.0f, 92.0f, 100.0f, 100.0f}, trophy, 50.0f);
    auto& champion = add_label(card, "Campeão", Rect{20.0f, 200.0f, 600.0f, 96.0f},
                               {.font_size = 32.0f, .color = theme::text, .bold = true});
    champion.wrap = true;

    // The podium: second on the left, the champion in the middle and higher, third on the right.
    struct Step {
        float x;
        float height;
        Color color;
    };
    constexpr float ground = 640.0f;
    constexpr float step_width = 184.0f;
    const Step steps[3] = {{228.0f, 190.0f, trophy}, {28.0f, 140.0f, silver}, {428.0f, 104.0f, bronze}};
    for (int p = 0; p < 3; ++p) {
        const Step& s = steps[p];
        const std::string place = std::to_string(p + 1);
        auto& name = add_label(card, "Pódio_Nome_" + place, Rect{s.x - 4.0f, ground - s.height - 76.0f, step_width + 8.0f, 72.0f},
                               {.font_size = 21.0f, .color = theme::text, .bold = true});
        name.wrap = true;
        ceremony.podium_names[p] = &name;
        Object& block = add_panel(card, "Pódio_" + place, Rect{s.x, ground - s.height, step_width, s.height}, s.color, 10.0f).object();
        add_label(block, "Pódio_Lugar_" + place, Rect{0.0f, 6.0f, step_width, 56.0f}, {.font_size = 44.0f, .color = theme::text, .bold = true},
                  place);
        ceremony.podium_points[p] = &add_label(block, "Pódio_Pontos_" + place, Rect{0.0f, 60.0f, step_width, 36.0f},
                                               {.font_size = 24.0f, .color = theme::text, .bold = true});
    }

    auto& place = add_label(card, "Lugar_Final", Rect{20.0f, 664.0f, 600.0f, 52.0f}, {.font_size = 28.0f, .color = theme::gold, .bold = true});
    place.wrap = true;
    ceremony.place = &place;
    auto& figures = add_label(card, "Números_Época", Rect{20.0f, 724.0f, 600.0f, 100.0f}, {.font_size = 26.0f, .color = theme::text});
    figures.wrap = true;
    ceremony.figures = &figures;

    // The focus starts on New season; Back (or Esc) closes the panel and leaves the season
    // finished, its button still there.
    const TextStyle action{.font_size = 32.0f, .color = theme::text, .bold = true};
    auto& new_season = add_button(card, "Nova_Epoca", Rect{40.0f, 880.0f, 300.0f, 96.0f}, theme::go, "New season", action);
    new_season.bind([&season_end] {
        season_end.Nova_Epoca();
        season_end.engine().load_screen("Tabela");
    });
    new_season.object().add<platform::ui::FirstFocus>();
    auto& back = add_button(card, "Fechar_Trofeu", Rect{360.0f, 880.0f, 240.0f, 96.0f}, theme::control, "Back", action);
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
