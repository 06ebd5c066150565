#include "screens/stats_screen.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "career/dados.hpp"
#include "career/music_player.hpp"
#include "framework/stats_data.hpp"
#include "league/archive_list.hpp"
#include "platform/engine/screen.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout.hpp"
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


struct Statistic {
    const char* key;      ///< the stored value shown
    const char* caption;
};
constexpr Statistic figures[] = {
    {"superScore", "Saves"}, {"score", "Goals let in, all time"}, {"level", "Best match level"}, {"coins", "Coins"}, {"season", "Season"},
};
// The name gets a line of its own: a custom team name may be twenty characters long.
constexpr Statistic leader{"Campeão", "League leader"};

namespace layout = platform::ui::layout;
using layout::px;

constexpr float inset = 32.0f;  ///< the cards' text from their sides
constexpr int archive_per_page = 4;
constexpr float archive_line = 54.0f;

// The screen from top to bottom: the title and its subtitle, the lifetime figures, the past
// seasons, the services' part (the reminder, the games buttons, the stamp) and Back, which
// stays above the banner's corner. Lying, under the title: the figures over Back on the left,
// the past seasons over the services' part on the right.
struct StatsPage {
    Rect title, subtitle, figures, archive;
    StatsServicesPlaces services;
    Rect back;
};

constexpr float figures_height = 400.0f;
constexpr float archive_height = 56.0f + archive_per_page * archive_line + 56.0f;

StatsPage stats_page_layout(const Rect& canvas, platform::engine::Orientation orientation) {
    if (orientation == platform::engine::Orientation::portrait) {
        const std::array tracks{px(64.0f),
                                px(40.0f).spaced(4.0f),
                                px(figures_height).spaced(8.0f),
                                px(archive_height).spaced(12.0f),
                                px(44.0f).spaced(6.0f),
                                px(96.0f).spaced(4.0f),
                                px(72.0f).spaced(10.0f),
                                px(84.0f).spaced(10.0f)};
        const std::vector<Rect> band = layout::column(layout::pad(canvas, {24.0f, 40.0f, 24.0f, 0.0f}), tracks);
        return {band[0], band[1], band[2], band[3], {band[4], band[5], layout::align(band[6], 500.0f, band[6].height)},
                layout::align(band[7], 400.0f, band[7].height)};
    }
    const std::vector<Rect> band =
        layout::column(layout::pad(canvas, {24.0f, 24.0f, 24.0f, 8.0f}), std::array{px(64.0f), px(40.0f).spaced(4.0f), layout::fill().spaced(12.0f)});
    // The services' three buttons and the archive's heading need the wider column.
    const std::vector<Rect> halves = layout::row(band[2], std::array{layout::fill(), px(680.0f)}, 32.0f);
    // The stamp under the figures, clear of the banner's corner.
    const std::vector<Rect> left = layout::column(halves[0], std::array{px(figures_height), px(72.0f).spaced(8.0f), px(84.0f).spaced(4.0f)});
    const std::vector<Rect> right = layout::column(halves[1], std::array{px(archive_height), px(44.0f).spaced(12.0f), px(96.0f).spaced(6.0f)});
    return {band[0], band[1], left[0], right[0], {right[1], right[2], layout::align(left[1], std::min(500.0f, left[1].width), left[1].height)},
            layout::align(left[2], 400.0f, left[2].height)};
}

const TextStyle caption_style{.font_size = 28.0f, .color = theme::muted, .align = HorizontalAlign::left};
const TextStyle value_style{.font_size = 36.0f, .color = theme::gold, .align = HorizontalAlign::right, .bold = true};

platform::ui::TextLabel& add_value(Object& parent, const Statistic& statistic, const Rect& rect, const TextStyle& style) {
    auto& label = add_label(parent, std::string("Valor_") + statistic.key, rect, style);
    label.object().add<game_core::StatsData>().variableName = statistic.key;
    return label;
}

// Past seasons, newest first, a page at a time under the lifetime figures.
void build_archive(Object& root, const Rect& area) {
    Object& panel = add_panel(root, "Arquivo", area, theme::panel, 20.0f).object();
    auto& list = panel.add<league::ArchiveList>();
    const std::vector<Rect> parts = layout::column(layout::pad(layout::inside(area), {inset, 8.0f, inset, 0.0f}),
                                                   std::array{px(44.0f), px(archive_per_page * archive_line).spaced(4.0f), px(48.0f)});
    const std::vector<Rect> header = layout::row(parts[0], std::array{px(260.0f), layout::fill()});
    add_label(panel, "Arquivo_Título", header[0], {.font_size = theme::text_size::label, .color = theme::text, .align = HorizontalAlign::left, .bold = true},
              "Past seasons");
    list.heading = &add_label(panel, "Arquivo_Títulos", header[1],
                              {.font_size = theme::text_size::body, .color = theme::gold, .align = HorizontalAlign::right, .bold = true});
    const std::vector<Rect> seasons = layout::column(parts[1], layout::repeat(archive_per_page, px(archive_line)));
    for (int i = 0; i < archive_per_page; ++i) {
        // The team's line tucks a pixel under the season's.
        const std::vector<Rect> lines = layout::column(seasons[i], std::array{px(28.0f), px(24.0f).spaced(-1.0f)});
        list.lines.push_back(&add_label(panel, "Arquivo_Época_" + std::to_string(i), lines[0],
                                        {.font_size = theme::text_size::caption, .color = theme::text, .align = HorizontalAlign::left, .bold = true}));
        list.details.push_back(&add_label(panel, "Arquivo_Equipa_" + std::to_string(i), lines[1],
                                          {.font_size = theme::text_size::small, .color = theme::muted, .align = HorizontalAlign::left}));
    }
    const std::vector<Rect> pages = layout::row(parts[2], std::array{px(80.0f), layout::fill(), px(80.0f)}, 10.0f);
    const TextStyle arrow{.font_size = theme::text_size::label, .color = theme::text, .bold = true};
    auto& previous = add_button(panel, "Arquivo_Anterior", pages[0], theme::control, "<", arrow);
    previous.bind([&list] { list.previous_page(); });
    auto& next = add_button(panel, "Arquivo_Seguinte", pages[2], theme::control, ">", arrow);
    next.bind([&list] { list.next_page(); });
    list.page_caption = &add_label(panel, "Arquivo_Página", pages[1], {.font_size = theme::text_size::caption, .color = theme::muted});
    list.previous = &previous.object();
    list.next = &next.object();
}

}  // namespace

void build_stats(platform::engine::Screen& screen) {
    career::music_player(screen.engine());
    Object& root = screen.root();
    const Rect canvas = platform::ui::canvas_area(screen);
    add_panel(root, "Fundo", canvas, theme::pitch);
    const StatsPage page = stats_page_layout(canvas, screen.orientation());
    add_label(root, "Título", page.title, {.font_size = 48.0f, .color = theme::text, .bold = true}, "Statistics");
    add_label(root, "Subtítulo", page.subtitle, {.font_size = theme::text_size::note, .color = theme::muted}, "Your career so far");

    // A line for each figure, its caption beside its value; the leader's name last, beside its
    // caption, on two lines when it is long.
    Object& panel = add_panel(root, "Estatísticas", page.figures, theme::panel, 20.0f).object();
    // Lying, the figures' column is narrower: their captions give up some of their room.
    const float caption_width = screen.orientation() == platform::engine::Orientation::portrait ? 380.0f : 330.0f;
    std::vector<layout::Track> lines = layout::repeat(std::size(figures), px(56.0f));
    lines.push_back(px(80.0f));
    const std::vector<Rect> line = layout::column(layout::pad(layout::inside(page.figures), {inset, 12.0f, inset, 0.0f}), lines, 4.0f);
    for (std::size_t i = 0; i < std::size(figures); ++i) {
        const Statistic& statistic = figures[i];
        const std::vector<Rect> cells = layout::row(line[i], std::array{px(caption_width), layout::fill()});
        add_label(panel, std::string("Legenda_") + statistic.key, cells[0], caption_style, statistic.caption);
        if (std::string_view(statistic.key) == state::keys::score) {
            // The goals let in are counted by `Dados`, as plain decimal text.
            auto& conceded = panel.add<Dados>();
            conceded.GolosSofridosText = &add_label(panel, "GolosSofridosText", cells[1], value_style, "0");
        } else {
            add_value(panel, statistic, cells[1], value_style);
        }
    }
    const std::vector<Rect> last = layout::row(line.back(), std::array{px(250.0f), layout::fill()});
    add_label(panel, std::string("Legenda_") + leader.key, layout::align(last[0], last[0].width, 56.0f, layout::Align::start, layout::Align::start),
              caption_style, leader.caption);
    TextStyle name_style = value_style;
    name_style.font_size = theme::text_size::label;
    add_value(panel, leader, last[1], name_style).wrap = true;

    add_stats_services(root, page.services);
    build_archive(root, page.archive);
    add_back_button(root, "Voltar", page.back, "Back", "menu");
}

}  // namespace screens
