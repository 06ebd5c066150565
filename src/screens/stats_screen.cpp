#include "screens/stats_screen.hpp"

#include "career/dados.hpp"
#include "career/music_player.hpp"
#include "framework/stats_data.hpp"
#include "league/archive_list.hpp"
#include "platform/engine/screen.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "screens/screen_parts.hpp"
#include "screens/service_parts.hpp"
#include "screens/theme.hpp"
#include "state/keys.hpp"

namespace screens {
namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::HorizontalAlign;
using platform::ui::Rect;

constexpr Color background{0.06f, 0.22f, 0.14f, 1.0f};

struct Statistic {
    const char* key;      ///< the stored value shown
    const char* caption;
};
constexpr Statistic figures[] = {
    {"superScore", "Saves"}, {"score", "Goals let in, all time"}, {"level", "Best match level"}, {"coins", "Coins"}, {"season", "Season"},
};
// The name gets a line of its own: a custom team name may be twenty characters long.
constexpr Statistic leader{"Campeão", "League leader"};

namespace card {
constexpr Rect area{24.0f, 156.0f, 672.0f, 400.0f};
constexpr float row_step = 60.0f;
constexpr float row_height = 56.0f;
constexpr float leader_caption_width = 250.0f;
constexpr float inset = 32.0f;
constexpr float caption_width = 380.0f;
constexpr float value_width = area.width - 2 * inset - caption_width;
}  // namespace card

const TextStyle caption_style{.font_size = 28.0f, .color = theme::muted, .align = HorizontalAlign::left};
const TextStyle value_style{.font_size = 36.0f, .color = theme::gold, .align = HorizontalAlign::right, .bold = true};

platform::ui::TextLabel& add_value(Object& parent, const Statistic& statistic, const Rect& rect, const TextStyle& style) {
    auto& label = add_label(parent, std::string("Valor_") + statistic.key, rect, style);
    label.object().add<game_core::StatsData>().variableName = statistic.key;
    return label;
}

// Past seasons, newest first, a page at a time under the lifetime figures.
void build_archive(Object& root) {
    constexpr float top = card::area.y + card::area.height + 12.0f;
    constexpr int per_page = 4;
    constexpr float line_step = 54.0f;
    constexpr Rect area{24.0f, top, 672.0f, 56.0f + per_page * line_step + 56.0f};
    constexpr float width = area.width - 2 * card::inset;
    Object& panel = add_panel(root, "Arquivo", area, theme::panel, 20.0f).object();
    auto& list = panel.add<league::ArchiveList>();
    add_label(panel, "Arquivo_Título", Rect{card::inset, 8.0f, 260.0f, 44.0f},
              {.font_size = 28.0f, .color = theme::text, .align = HorizontalAlign::left, .bold = true}, "Past seasons");
    list.heading = &add_label(panel, "Arquivo_Títulos", Rect{card::inset + 260.0f, 8.0f, width - 260.0f, 44.0f},
                              {.font_size = 24.0f, .color = theme::gold, .align = HorizontalAlign::right, .bold = true});
    for (int i = 0; i < per_page; ++i) {
        const float y = 56.0f + static_cast<float>(i) * line_step;
        list.lines.push_back(&add_label(panel, "Arquivo_Época_" + std::to_string(i), Rect{card::inset, y, width, 28.0f},
                                        {.font_size = 22.0f, .color = theme::text, .align = HorizontalAlign::left, .bold = true}));
        list.details.push_back(&add_label(panel, "Arquivo_Equipa_" + std::to_string(i), Rect{card::inset, y + 27.0f, width, 24.0f},
                                          {.font_size = 20.0f, .color = theme::muted, .align = HorizontalAlign::left}));
    }
    const float pages_y = 56.0f + per_page * line_step;
    const TextStyle arrow{.font_size = 28.0f, .color = theme::text, .bold = true};
    auto& previous = add_button(panel, "Arquivo_Anterior", Rect{card::inset, pages_y, 80.0f, 48.0f}, theme::control, "<", arrow);
    previous.bind([&list] { list.previous_page(); });
    auto& next = add_button(panel, "Arquivo_Seguinte", Rect{area.width - card::inset - 80.0f, pages_y, 80.0f, 48.0f},
                            theme::control, ">", arrow);
    next.bind([&list] { list.next_page(); });
    list.page_caption = &add_label(panel, "Arquivo_Página", Rect{card::inset + 90.0f, pages_y, width - 180.0f, 48.0f},
                                   {.font_size = 22.0f, .color = theme::muted});
    list.previous = &previous.object();
    list.next = &next.object();
}

}  // namespace

void build_stats(platform::engine::Screen& screen) {
    career::music_player(screen.engine());
    Object& root = screen.root();
    add_panel(root, "Fundo", theme::full_canvas, background);
    add_label(root, "Título", Rect{24.0f, 40.0f, 672.0f, 64.0f}, {.font_size = 48.0f, .color = theme::text, .bold = true},
              "Statistics");
    add_label(root, "Subtítulo", Rect{24.0f, 108.0f, 672.0f, 40.0f}, {.font_size = 26.0f, .color = theme::muted},
              "Your career so far");

    Object& panel = add_panel(root, "Estatísticas", card::area, theme::panel, 20.0f).object();
    float y = 12.0f;
    for (const Statistic& statistic : figures) {
        add_label(panel, std::string("Legenda_") + statistic.key, Rect{card::inset, y, card::caption_width, card::row_height},
                  caption_style, statistic.caption);
        const Rect value{card::inset + card::caption_width, y, card::value_width, card::row_height};
        if (std::string_view(statistic.key) == state::keys::score) {
            // The goals let in are counted by `Dados`, as plain decimal text.
            auto& conceded = panel.add<Dados>();
            conceded.GolosSofridosText = &add_label(panel, "GolosSofridosText", value, value_style, "0");
        } else {
            add_value(panel, statistic, value, value_style);
        }
        y += card::row_step;
    }
    // The leader's name beside its caption, on two lines when it is long.
    add_label(panel, std::string("Legenda_") + leader.key, Rect{card::inset, y, card::leader_caption_width, card::row_height},
              caption_style, leader.caption);
    TextStyle name_style = value_style;
    name_style.font_size = 28.0f;
    add_value(panel, leader,
              Rect{card::inset + card::leader_caption_width, y, card::area.width - 2 * card::inset - card::leader_caption_width, 80.0f},
              name_style)
        .wrap = true;

    add_stats_services(root);
    build_archive(root);
    // Back stays above the banner's corner.
    add_back_button(root, "Voltar", Rect{160.0f, 1138.0f, 400.0f, 84.0f}, "Back", "menu");
}

}  // namespace screens
