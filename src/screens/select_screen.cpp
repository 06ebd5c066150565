/*
 * Builds the locker room, the hub between the league table and a match. `build_select` creates one
 * `LerCenas` and passes it to each part; the parts store their labels and panels in its fields,
 * and the tiles, close buttons and Back call its methods. Rectangles are worked out first from the
 * orientation, then the parts are filled in. Texts that depend on saved data are set when the
 * screen starts, and only the worn gloves are followed from frame to frame. The overlays are added
 * last so that they lie over the rest.
 */
#include "screens/select_screen.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "art/icon_art.hpp"
#include "art/match_art.hpp"
#include "career/canvas_button.hpp"
#include "career/ler_cenas.hpp"
#include "career/music_player.hpp"
#include "career/settings_manager.hpp"
#include "league/next_match.hpp"
#include "match/team_strength.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/screen.hpp"
#include "platform/render/art.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/back_control.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout.hpp"
#include "platform/ui/focus_navigation.hpp"
#include "screens/audio_buttons.hpp"
#include "screens/help_panels.hpp"
#include "screens/on_start.hpp"
#include "screens/screen_parts.hpp"
#include "screens/select_screen_parts.hpp"
#include "screens/theme.hpp"
#include "state/keys.hpp"
#include "state/league_reset.hpp"

namespace screens {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::HorizontalAlign;
using platform::ui::Rect;
using platform::ui::TextLabel;
namespace layout = platform::ui::layout;

namespace select {

namespace {
constexpr Color turf{0.10f, 0.36f, 0.20f, 1.0f};
}  // namespace

namespace {

// A hub tile: a pressable card with a picture and a caption.
void add_tile(Object& root, const std::string& name, const Rect& rect, const std::string& caption, const std::string& picture,
              const Rect& picture_rect, std::function<void()> open) {
    Object& tile = add_panel(root, name, rect, theme::control, 24.0f).object();
    tile.add<platform::ui::Button>().bind(std::move(open));
    auto& image = add_panel(tile, name + "_Imagem", picture_rect, theme::untinted);
    image.sprite = picture;
    // Leaves the press to the tile's own button instead of letting the picture catch it.
    image.raycast_target = false;
    // In a tile 250 high the caption takes y 180 to 236, so a picture has to end above 180.
    add_label(tile, name + "_Texto",
              layout::align(layout::pad(layout::inside(rect), {0.0f, 0.0f, 0.0f, 14.0f}), rect.width, 56.0f, layout::Align::center,
                            layout::Align::end),
              {.font_size = 32.0f, .color = theme::text, .bold = true}, caption);
}

// Standing, the screen from top to bottom: the title bar, the next match, the four tiles, the
// glove the keeper wears, Play, and Back in the corner. Lying, under the title bar, the next match
// over the tiles on the left; the glove the keeper wears over Play, and Back, on the right.
struct SelectPage {
    // All in canvas pixels, for direct children of the root. `tiles` is the whole area, which
    // `build_hub` divides.
    Rect title_bar, next_match, tiles, worn, play, back;
};

// These three heights are shared by both orientations, so a change has to fit both layouts below.
constexpr float tiles_height = 520.0f;
constexpr float worn_height = 250.0f;
constexpr float play_height = 140.0f;

bool standing(const platform::engine::Screen& screen) { return screen.orientation() == platform::engine::Orientation::portrait; }

SelectPage select_page_layout(const platform::engine::Screen& screen) {
    using layout::px;
    const Rect page = layout::pad(platform::ui::canvas_area(screen), {24.0f, 28.0f, 24.0f, 24.0f});
    const Rect back = layout::align(page, 220.0f, 84.0f, layout::Align::start, layout::Align::end);
    if (standing(screen)) {
        // The `spaced` gap lies before its track. From the top of the page: the bar ends at 64,
        // the next match runs 70 to 142, the tiles 148 to 668, the worn pair 696 to 946 and Play
        // 972 to 1112. Back is aligned to the foot on its own, so the page needs at least 1112 +
        // 84 = 1196 to keep it clear of Play.
        const std::array tracks{px(64.0f), px(72.0f).spaced(6.0f), px(tiles_height).spaced(6.0f), px(worn_height).spaced(28.0f),
                                px(play_height).spaced(26.0f)};
        const std::vector<Rect> band = layout::column(page, tracks);
        return {band[0], band[1], band[2], band[3], layout::align(band[4], 600.0f, band[4].height), back};
    }
    const std::vector<Rect> rows = layout::column(page, std::array{px(64.0f), layout::fill().spaced(6.0f)});
    // The left side is as wide as the standing page, the portrait canvas less its two margins of
    // 24, so the tiles keep their size and their fixed picture positions still fit.
    const std::vector<Rect> sides = layout::row(rows[1], std::array{px(theme::portrait_canvas.width - 48.0f), layout::fill()}, 24.0f);
    // The tiles start 72 + 6 = 78 down this side. The worn pair on the right is given the same 78
    // as its gap, so the two numbers must change together.
    const std::vector<Rect> left = layout::column(sides[0], std::array{px(72.0f), px(tiles_height).spaced(6.0f)});
    // The worn pair level with the tiles, Play under it, Back at the foot.
    const std::vector<Rect> right = layout::column(sides[1], std::array{px(worn_height).spaced(78.0f), px(play_height).spaced(16.0f)});
    return {rows[0], left[0], left[1], right[0], right[1], layout::align(sides[1], 220.0f, 84.0f, layout::Align::start, layout::Align::end)};
}

// The top bar: the title and the balance, kept by `LerCenas`.
void build_header(Object& root, const Rect& bar, LerCenas& hub) {
    // Title and balance share the wide part, held to its opposite ends; the last 48 pixels are the
    // coin's.
    const std::vector<Rect> parts = layout::row(bar, std::array{layout::fill(), layout::px(48.0f)}, 8.0f);
    add_label(root, "Título", layout::align(parts[0], 440.0f, bar.height, layout::Align::start),
              {.font_size = 44.0f, .color = theme::text, .align = HorizontalAlign::left, .bold = true}, "Locker room");
    // The balance grows to the left of its coin.
    hub.moedas = &add_label(root, "moedas", layout::align(parts[0], 200.0f, bar.height, layout::Align::end),
                            {.font_size = 40.0f, .color = theme::gold, .align = HorizontalAlign::right, .bold = true}, "0");
    add_panel(root, "Moeda", layout::align(parts[1], 48.0f, 48.0f), theme::untinted).sprite = "coin";
}

// What the office says about the next match, filled when the screen starts.
struct OfficeLines {
    // The labels belong to the office card. This struct is copied into a closure kept on that same
    // card, so the pointers last as long as the closure does.
    TextLabel* team;
    TextLabel* season;
    TextLabel* round;
    TextLabel* opponent;
    TextLabel* strength;  ///< the opponent's strength as stars
};

// Runs once, at the start of the screen. A stored team name wins over the one from the league, and
// a stored season of 0 is shown as 1.
void fill_office(const OfficeLines& lines, const platform::store::Store& store) {
    const league::NextMatch next = league::next_match(store);
    const std::string stored = store.get_string(state::keys::equipa_selecionada_nome);
    lines.team->text = stored.empty() ? next.team : stored;
    lines.season->text = std::to_string(std::max(1, store.get_int(state::keys::season)));
    lines.round->text = next.season_over() ? "Season over" : "Round " + std::to_string(next.round) + " of " + std::to_string(state::round_count);
    lines.opponent->text = next.opponent_name.empty() ? "-" : next.opponent_name;
    // A negative index means there is no opponent; it must not reach `team_strength`, and the line
    // stays blank.
    lines.strength->text = next.opponent < 0 ? "" : netstop::strength_stars(netstop::team_strength(next.opponent));
}

void build_office(Object& root, LerCenas& hub) {
    const bool tall = standing(root.screen());
    const Rect card = layout::align(platform::ui::canvas_area(root.screen()), tall ? 640.0f : 900.0f, tall ? 900.0f : 560.0f);
    Object& face = add_titled_panel(root, "Panel_Escritório", card, "Office", [&hub] { hub.PanelEscritorio_OFF(); });
    // The hub is given the shade, not the card, because the shade is what has to be shown and
    // hidden. `PanelEscritorio_ON` and `_OFF` rely on this field, and the music and help panels
    // are handed over in the same way.
    hub.Panel_Escritório = face.parent();
    const TextStyle caption{.font_size = 24.0f, .color = theme::muted, .align = HorizontalAlign::left, .bold = true};
    // Wide enough for a 20-character name of the widest letters.
    const TextStyle value{.font_size = 26.0f, .color = theme::text, .align = HorizontalAlign::left, .bold = true};
    // Five lines under the title, each a caption over its value: down the card standing, in two
    // columns lying.
    const Rect lines_area = layout::pad(layout::inside(card), {24.0f, 110.0f, 24.0f, 0.0f});
    // Standing, the lines take 5 * 92 + 4 * 28 = 572, from y 110 to 682, with Close starting at
    // 800. Lying, three rows take 332 and end at 442, just above Close at 460; the grid has six
    // cells and the last stays empty.
    const std::vector<Rect> slots =
        tall ? layout::column(lines_area, layout::repeat(5, layout::px(92.0f)), 28.0f)
             : layout::grid(Rect{lines_area.x, lines_area.y, lines_area.width, 3 * 92.0f + 2 * 28.0f}, 2, 3, 24.0f, 28.0f);
    // The return type is spelled out because a plain lambda would return by value, and the
    // addresses taken below need the real label. The heading gets 36 of the slot's 92 pixels and
    // the value the other 56.
    auto add_line = [&](const char* name, const char* heading, int slot) -> TextLabel& {
        const std::vector<Rect> parts = layout::column(slots[slot], std::array{layout::px(36.0f), layout::fill()});
        add_label(face, std::string(name) + "_Legenda", parts[0], caption, heading);
        return add_label(face, name, parts[1], value);
    };
    // The order must match the fields of `OfficeLines`. Braces evaluate left to right, so the
    // labels are also created in this order.
    OfficeLines lines{&add_line("Escritório_Equipa", "Your team", 0), &add_line("Escritório_Época", "Season", 1),
                      &add_line("Escritório_Jornada", "Next match", 2), &add_line("Escritório_Adversário", "Opponent", 3),
                      &add_line("Escritório_Força", "Opponent's strength", 4)};
    lines.strength->font_size = 34.0f;
    lines.strength->color = theme::gold;
    lines.team->color = theme::gold;
    // `lines` is captured by value because the local is gone by the time the screen starts.
    face.add<OnStart>([lines, &face] { fill_office(lines, face.engine().store()); });
}

void build_music(Object& root, LerCenas& hub) {
    const Rect card = layout::align(platform::ui::canvas_area(root.screen()), 600.0f, 520.0f);
    Object& face = add_titled_panel(root, "PanelMusic", card, "Music and sound", [&hub] { hub.PanelMusic_OFF(); });
    hub.PanelMusic = face.parent();
    // Under the title: the two switches, then the hint.
    const std::vector<Rect> band = layout::column(layout::inside(card), std::array{layout::px(230.0f).spaced(100.0f), layout::px(70.0f).spaced(6.0f)});
    add_audio_buttons(face, layout::pad(band[0], layout::sides(60.0f, 0.0f)));
    auto& hint = add_label(face, "PanelMusic_Dica", layout::pad(band[1], layout::sides(40.0f, 0.0f)),
                           {.font_size = 22.0f, .color = theme::muted}, "Tap a switch to turn it on or off. Music plays on every screen.");
    hint.wrap = true;
}

// Under the help card's title: standing, the picture over the text; lying, side by side.
struct HelpCard {
    // `card` is in canvas pixels; `picture` and `text` are measured from the card's corner.
    Rect card, picture, text;
};

// Both orientations must give a picture of 400 by 300, because `build_help` places the figures in
// it at fixed positions.
HelpCard help_layout(const platform::engine::Screen& screen) {
    using layout::px;
    const Rect canvas = platform::ui::canvas_area(screen);
    if (standing(screen)) {
        const Rect card = layout::align(canvas, 640.0f, 1020.0f);
        // The picture ends at 396 and the text runs from 410 to 910, ten pixels above Close at
        // 920.
        const std::vector<Rect> band = layout::column(layout::inside(card), std::array{px(300.0f).spaced(96.0f), px(500.0f).spaced(14.0f)});
        return {card, layout::align(band[0], 400.0f, band[0].height), layout::pad(band[1], layout::sides(40.0f, 0.0f))};
    }
    const Rect card = layout::align(canvas, 1160.0f, 680.0f);
    // The padding keeps y 100 to 564, between the title and Close at 580. Of the 1080 pixels
    // across, the text gets 1080 - 400 - 40 = 640.
    const std::vector<Rect> sides = layout::row(layout::pad(layout::inside(card), {40.0f, 100.0f, 40.0f, 116.0f}), std::array{px(400.0f), layout::fill()}, 40.0f);
    return {card, layout::align(sides[0], 400.0f, 300.0f, layout::Align::center, layout::Align::start), sides[1]};
}

void build_help(Object& root, LerCenas& hub) {
    const HelpCard at = help_layout(root.screen());
    Object& face = add_titled_panel(root, "Pannel_Help", at.card, "How to play", [&hub] { hub.PanelHelp_OFF(); });
    hub.Pannel_Help = face.parent();

    // The keeper in his gloves with a shot on its way, at 125 pixels per world unit.
    Object& picture = add_panel(face, "Ajuda_Imagem", at.picture, turf, 20.0f).object();
    // Body and gloves are both centred on x 200, the middle of the picture. The gloves are added
    // after the body so that they lie over it.
    add_panel(picture, "Ajuda_Guarda", Rect{100.0f, 90.0f, 200.0f, 200.0f}, theme::untinted).sprite = "keeper_body";
    add_panel(picture, "Ajuda_Luvas", Rect{87.5f, 115.0f, 225.0f, 75.0f}, theme::untinted).sprite = glove_picture(0);
    add_panel(picture, "Ajuda_Bola", Rect{290.0f, 20.0f, 72.0f, 72.0f}, theme::untinted).sprite = "ball_0";

    auto& text = add_label(face, "Ajuda_Texto", at.text,
                           {.font_size = 24.0f, .color = theme::text, .align = HorizontalAlign::left},
                           how_to_play_text);
    text.wrap = true;
    text.vertical_align = platform::ui::VerticalAlign::top;
}

// The four tiles, two by two.
void build_hub(Object& root, const Rect& area, LerCenas& hub) {
    // The picture rectangles below are fixed and centre on x 164, the middle of a tile 328 wide.
    // Two such tiles and the gap of 16 need an area 672 wide; another width would put the pictures
    // off centre.
    const std::vector<Rect> tile = layout::grid(area, 2, 2, 16.0f, 20.0f);
    add_tile(root, "Botão_Escritório", tile[0], "Office", "keeper_body", Rect{104.0f, 34.0f, 120.0f, 120.0f},
             [&hub] { hub.PanelEscritorio_ON(); });
    add_tile(root, "Botão_Luvas", tile[1], "Gloves shop", glove_picture(6), Rect{44.0f, 60.0f, 240.0f, 80.0f},
             [&hub] { hub.PanelLuvas_ON(); });
    add_tile(root, "Botão_Música", tile[2], "Music", "music_on", Rect{104.0f, 34.0f, 120.0f, 120.0f},
             [&hub] { hub.PanelMusic_ON(); });
    add_tile(root, "Botão_Ajuda", tile[3], "How to play", "ball_0", Rect{114.0f, 44.0f, 100.0f, 100.0f},
             [&hub] { hub.PanelHelp_ON(); });
}

// The next match, the glove the keeper will wear, "Play" and the way back.
void build_match_bar(Object& root, const SelectPage& page, LerCenas& hub) {
    auto& next = add_label(root, "Próximo_Jogo", page.next_match,
                           {.font_size = 28.0f, .color = theme::gold, .bold = true});
    next.wrap = true;  // a long custom name takes a second line
    // Read once at the start. An empty description stands for a finished season and gets its own
    // words.
    next.object().add<OnStart>([&next] {
        const std::string text = league::describe(league::next_match(next.engine().store()));
        next.text = text.empty() ? "The season is over" : text;
    });

    // The caption, the pair, its name.
    Object& worn = add_panel(root, "Luvas_Escolhidas", page.worn, theme::panel, 24.0f).object();
    // The tracks fill the panel exactly: 250 less 32 of padding is 218, and 44 + 10 + 108 + 12 +
    // 44 is 218. A taller line needs a larger `worn_height`.
    const std::vector<Rect> lines = layout::column(layout::pad(layout::inside(page.worn), layout::sides(24.0f, 16.0f)),
                                                   std::array{layout::px(44.0f), layout::px(108.0f).spaced(10.0f), layout::px(44.0f).spaced(12.0f)});
    add_label(worn, "Luvas_Escolhidas_Legenda", lines[0], {.font_size = theme::text_size::note, .color = theme::muted, .bold = true},
              "Your keeper wears");
    // 324 by 108 keeps the three-to-one shape that glove pictures also have on the shop tile and
    // the help card.
    auto& picture = add_panel(worn, "Luvas_Escolhidas_Imagem", layout::align(lines[1], 324.0f, lines[1].height), theme::untinted);
    auto& name = add_label(worn, "Luvas_Escolhidas_Nome", lines[2],
                           {.font_size = 28.0f, .color = theme::text, .bold = true});
    // The shop's Equip changes it while the screen runs.
    worn.add<Follow>([] { return SettingsManager::selectedID(); }, [&picture, &name](int glove) {
        // An id outside the list, such as -1 or `glove_count`, falls back to pair 0 for both
        // picture and name, which also keeps the index into `gloves` in range.
        const bool known = glove >= 0 && glove < glove_count;
        picture.sprite = glove_picture(known ? glove : 0);
        name.text = std::string(gloves[static_cast<std::size_t>(known ? glove : 0)].name) + " gloves";
    });

    auto& play = add_button(root, "Play", page.play, theme::go, "Play",
                            {.font_size = 56.0f, .color = theme::text, .bold = true});
    play.object().add<platform::ui::FirstFocus>();
    auto& start = play.object().add<CanvasButton>();
    // Must equal the name the match screen is registered under. It is set before any press can
    // reach `OnClickEvent`.
    start.sceneName = "field";
    play.bind([&start] { start.OnClickEvent(); });

    auto& back = add_button(root, "Voltar", page.back, theme::control, "Back",
                            {.font_size = 32.0f, .color = theme::text, .bold = true});
    // Leaves through the hub's own method, so this button is bound by hand and not given a target
    // screen name.
    back.bind([&hub] { hub.Load_Tabela(); });
    back.object().add<platform::ui::BackControl>();
}

}  // namespace
}  // namespace select

void build_select(platform::engine::Screen& screen) {
    auto& engine = screen.engine();
    // The art is registered before the parts below name their sprites.
    art::register_match_art(engine.service<platform::render::Art>());
    art::register_icon_art(engine.service<platform::render::Art>());
    career::music_player(engine);

    Object& root = screen.root();
    add_panel(root, "Fundo", platform::ui::canvas_area(screen), theme::pitch);
    // Created before the parts, since they fill its fields and their closures hold it by
    // reference. It sits on a child of the root and so lives as long as the buttons that call it.
    auto& hub = root.add_child("Cenas").add<LerCenas>();
    const select::SelectPage page = select::select_page_layout(screen);
    select::build_header(root, page.title_bar, hub);
    select::build_match_bar(root, page, hub);
    select::build_hub(root, page.tiles, hub);
    // The panels open over everything else, the shop's purchase question last of all.
    select::build_office(root, hub);
    select::build_music(root, hub);
    select::build_help(root, hub);
    select::build_shop(root, hub);
}

}  // namespace screens
