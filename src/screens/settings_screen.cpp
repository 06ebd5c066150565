/*
 * Computes the rectangles of the settings screen for the canvas and its orientation, then builds
 * each section into them under the screen's root. Build order is drawing order: background,
 * credits, the bands that mask them, the controls, and last the panels that open over everything.
 * Those panels are built once and shown or hidden by switching their object active. The toggles
 * keep no state of their own; they read and write the window mode service and the store. Handlers
 * capture references to objects under the same root, which must outlive them.
 */
#include "screens/settings_screen.hpp"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/build_settings.hpp"
#include "career/credits_behaviour.hpp"
#include "career/fade_panel_behaviour.hpp"
#include "career/legal_behaviour.hpp"
#include "career/link_canvas_button.hpp"
#include "career/outros_jogos.hpp"
#include "career/reset_save.hpp"
#include "career/social_canvas_button.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/screen.hpp"
#include "platform/render/window_mode.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/back_control.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/layout.hpp"
#include "platform/ui/image.hpp"
#include "screens/audio_buttons.hpp"
#include "screens/help_panels.hpp"
#include "screens/on_start.hpp"
#include "screens/screen_parts.hpp"
#include "screens/theme.hpp"
#include "state/keys.hpp"

namespace screens {
namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::HorizontalAlign;
using platform::ui::Rect;

const TextStyle heading{.font_size = 26.0f, .color = theme::muted, .align = HorizontalAlign::left, .bold = true};
const TextStyle control_text{.font_size = 30.0f, .color = theme::text, .bold = true};

namespace layout = platform::ui::layout;
using layout::px;

constexpr float settings_row_height = 84.0f;
constexpr float credits_height = 230.0f;

// The screen from top to bottom: the title, the audio rows, then sections of a caption over
// their controls (display, game, links and sharing, the credits), and Legal beside Back. Lying,
// under the title: the audio rows, display and game on the left; links and sharing, the
// credits and the foot on the right.
struct SettingsPage {
    // Both layouts fill this by position, so the order of the fields is the order of the returned
    // lists; moving a field would hand sections each other's areas.
    Rect title, audio, display, game, links, credits, foot;
};

// The 36 and the 4 are the caption height and gap that `section` cuts off, so the two must change
// together: 36 + 4 + 84 = 124 leaves exactly one row of controls under the caption.
constexpr float caption_and_row = 36.0f + 4.0f + settings_row_height;
// Room for two rows with the 10 gap that `build_links` puts between them: 124 + 10 + 84 = 218.
constexpr float links_height = caption_and_row + 10.0f + settings_row_height;

SettingsPage settings_page_layout(const Rect& canvas, platform::engine::Orientation orientation) {
    const Rect page = layout::pad(canvas, {24.0f, 32.0f, 24.0f, 0.0f});
    if (orientation == platform::engine::Orientation::portrait) {
        // Fixed heights with the space before each track. They add up to 1216, so with the top
        // padding of 32 the foot ends 1248 below the canvas top; making one section taller pushes
        // down those after it.
        const std::array tracks{px(64.0f),
                                px(210.0f).spaced(8.0f),
                                px(caption_and_row).spaced(12.0f),
                                px(caption_and_row).spaced(26.0f),
                                px(links_height).spaced(26.0f),
                                px(36.0f + 4.0f + credits_height).spaced(24.0f),
                                px(96.0f).spaced(14.0f)};
        const std::vector<Rect> band = layout::column(page, tracks);
        return {band[0], band[1], band[2], band[3], band[4], band[5], band[6]};
    }
    const std::vector<Rect> band = layout::column(layout::pad(page, {0.0f, 0.0f, 0.0f, 16.0f}), std::array{px(64.0f), layout::fill().spaced(8.0f)});
    // The display's switches name their state in full: their column is the wider.
    const std::vector<Rect> halves = layout::row(band[1], std::array{px(620.0f), layout::fill()}, 32.0f);
    const std::vector<Rect> left =
        layout::column(halves[0], std::array{px(210.0f), px(caption_and_row).spaced(12.0f), px(caption_and_row).spaced(26.0f)});
    // Only the credits stretch here; the links and the foot keep their heights. On a canvas 720
    // high the halves are 720 - 32 - 16 - 64 - 8 = 600 tall, and the credits get 600 - 218 - 24 -
    // 14 - 96 = 248, of which 208 is left for the frame under its caption.
    const std::vector<Rect> right = layout::column(halves[1], std::array{px(links_height), layout::fill().spaced(24.0f), px(96.0f).spaced(14.0f)});
    return {band[0], left[0], left[1], left[2], right[0], right[1], right[2]};
}

// A section's caption and what is under it.
struct Section {
    Rect caption, body;
};
Section section(const Rect& area) {
    const std::vector<Rect> parts = layout::column(area, std::array{px(36.0f), layout::fill()}, 4.0f);
    return {parts[0], parts[1]};
}

// Two controls side by side.
std::vector<Rect> halves(const Rect& line) { return layout::row(line, layout::repeat(2, layout::fill()), 24.0f); }

// The credits scroll inside a frame; bands of the background over and under it, drawn after
// the credits and before everything else, hide the lines that have left it.
namespace credits {
constexpr float speed = 40.0f;  ///< canvas pixels a second

enum class Kind { title, role, name, gap };
struct CreditLine {
    Kind kind;
    const char* text;
};
// Listed in the order they scroll past. A gap only takes up height, and its text is not drawn.
constexpr CreditLine lines[] = {
    {Kind::title, "PARADOR"},
    {Kind::name, "a Brightmoor Games production"},
    {Kind::gap, ""},
    {Kind::role, "Game design"},
    {Kind::name, "Inês Valadares"},
    {Kind::gap, ""},
    {Kind::role, "Programming"},
    {Kind::name, "Tomás Reigada"},
    {Kind::name, "Joana Abrunhosa"},
    {Kind::gap, ""},
    {Kind::role, "Art and animation"},
    {Kind::name, "Marta Quintela"},
    {Kind::gap, ""},
    {Kind::role, "Music and sound"},
    {Kind::name, "Rui Calado"},
    {Kind::gap, ""},
    {Kind::role, "Testing"},
    {Kind::name, "The Brightmoor crew"},
    {Kind::gap, ""},
    {Kind::role, "Thanks for playing!"},
};

// Gives both the height of a line's label and the step to the next line, so labels neither overlap
// nor drift apart. The switch has no default, which lets a compiler warn when a new kind has no
// height; the final return is for values outside the enum.
float height_of(Kind kind) {
    switch (kind) {
        case Kind::title: return 72.0f;
        case Kind::role: return 48.0f;
        case Kind::name: return 44.0f;
        case Kind::gap: return 28.0f;
    }
    return 0.0f;
}
TextStyle style_of(Kind kind) {
    switch (kind) {
        case Kind::title: return {.font_size = 48.0f, .color = theme::gold, .bold = true};
        case Kind::role: return {.font_size = 28.0f, .color = theme::muted, .bold = true};
        default: return {.font_size = 30.0f, .color = theme::text};
    }
}
}  // namespace credits

void build_credits(Object& root, const Rect& area, const Rect& canvas) {
    using namespace credits;
    const Section parts = section(area);
    const Rect& frame = parts.body;
    auto& frame_panel = add_panel(root, "Créditos_Painel", frame, theme::panel, 8.0f);
    Object& panel = frame_panel.object();
    Object& text = panel.add_child("Créditos");
    float y = 0.0f;
    // i moves on only for lines that are drawn, so the labels are numbered without holes, while y
    // moves on for gaps too. After the loop y is the height of the whole text: 72 for the title, 7
    // names of 44, 6 roles of 48 and 6 gaps of 28 make 836.
    for (int i = 0; const CreditLine& line : lines) {
        if (line.kind != Kind::gap) {
            add_label(text, "Créditos_" + std::to_string(i++), Rect{0.0f, y, frame.width, height_of(line.kind)}, style_of(line.kind),
                      line.text);
        }
        y += height_of(line.kind);
    }
    // The title starts in the frame's lower part; the scroll stops with the last line in its
    // middle. The lines hang from a line across the frame at that height, as wide as the frame:
    // the scroll moves them from there, so a frame laid out again keeps them inside it.
    constexpr float start = 0.4f;
    text.add<platform::ui::LayoutRect>(platform::engine::Vec2{0.0f, start}, platform::engine::Vec2{1.0f, start}, platform::engine::Vec2{0.0f, 0.0f},
                                       platform::engine::Vec2{0.0f, y}, platform::engine::Vec2{});
    auto& scroll = text.add<CreditsBehaviour>();
    scroll.speed = speed;
    // How far the text travels upwards. With a frame 230 high it starts 92 below the frame's top,
    // and the marker is 836 - 115 + 92 = 813; after that distance the text's lower end is at 92 +
    // 836 - 813 = 115, half the frame. At 40 pixels a second that takes about 20 seconds.
    scroll.endMarker = y - frame.height / 2.0f + frame.height * start;
    // The button is on the frame's panel, not on the moving text, so the place to tap stays put.
    panel.add<platform::ui::Button>().bind([&scroll] { scroll.OnClick(); });

    // One band runs from the canvas top to the frame, the other from the frame's lower edge to the
    // canvas bottom, both across the full width. They have the colour of the screen's background
    // and so blend into it. They are not raycast targets, since they are there to be seen and not
    // to take presses.
    for (const Rect band : {Rect{0.0f, 0.0f, canvas.width, frame.y},
                            Rect{0.0f, frame.y + frame.height, canvas.width, canvas.height - frame.y - frame.height}}) {
        add_panel(root, band.y == 0.0f ? "Créditos_Cima" : "Créditos_Baixo", band, theme::pitch).raycast_target = false;
    }
    // Added after the bands because it lies just above the frame, where the upper band would cover
    // it.
    add_label(root, "Legenda_Créditos", parts.caption, heading, "Credits (tap to pause)");
}

// The links' row over the share row.
void build_links(Object& root, const Rect& area) {
    const Section parts = section(area);
    add_label(root, "Legenda_Ligações", parts.caption, heading, "Links and sharing");
    const std::vector<Rect> lines = layout::column(parts.body, layout::repeat(2, px(settings_row_height)), 10.0f);
    const std::vector<Rect> link = halves(lines[0]);
    auto& site = add_button(root, "Website", link[0], theme::control, "Our website", control_text);
    // The behaviour sits on the button's own object, so the reference its handler captures belongs
    // to the same object as the button. The same holds for the buttons below.
    auto& site_link = site.object().add<LinkCanvasButton>();
    site_link.link = build_settings::maker_site;
    site.bind([&site_link] { site_link.OnClickEvent(); });

    auto& more = add_button(root, "OutrosJogos", link[1], theme::control, "More games", control_text);
    auto& other_games = more.object().add<OutrosJogos>();
    more.bind([&other_games] { other_games.OtherGames(); });

    struct Network {
        const char* name;
        const char* tag;
        const char* caption;
    };
    const std::vector<Rect> share_row = halves(lines[1]);
    int slot = 0;
    // Both buttons run the same behaviour with the same title and caption; what differs is the
    // object's name, its tag and the words on the button. slot walks the two cells of the row, so
    // a third network would need a wider split than `halves` gives.
    for (const Network network : {Network{"Partilhar_Feed", "facebook", "Post to Facenet"}, Network{"Partilhar_Estado", "twitter", "Post to Chirper"}}) {
        auto& button = add_button(root, network.name, share_row[static_cast<std::size_t>(slot++)], theme::go, network.caption, control_text);
        button.object().set_tag(network.tag);
        auto& share = button.object().add<SocialCanvasButton>();
        share.title = "PARADOR";
        share.caption = "PARADOR: keep goal, win the league";
        button.bind([&share] { share.OnClickEvent(); });
    }
}

// A switch of two states: its caption names the state it is in; pressing it asks for the other.
void add_toggle(Object& root, std::string name, const Rect& rect, std::string what, const char* off, const char* on,
                std::function<bool()> read, std::function<void(bool)> write) {
    auto [button, face, caption] = add_captioned_button(root, name, rect, theme::control, "", {.font_size = 28.0f, .color = theme::text, .bold = true});
    // The caption is written from what read returns, not by the press, so it also fits a state
    // changed elsewhere. It is captured by reference and must live as long as this behaviour.
    button.object().add<Follow>([read] { return read() ? 1 : 0; },
                                [&caption = caption, what, off, on](int state) { caption.text = what + (state ? on : off); });
    // Asks for the opposite of the state read at the moment of the press, so there is no copy here
    // that could go stale.
    button.bind([read, write] { write(!read()); });
}

// The window and the table's text size.
void build_display(Object& root, const Rect& area) {
    const Section parts = section(area);
    add_label(root, "Legenda_Ecrã", parts.caption, heading, "Display");
    const std::vector<Rect> toggles = halves(parts.body);
    auto& engine = root.engine();
    auto& mode = engine.service<platform::render::WindowMode>();
    // A request still pending counts before the actual mode. In a window, one press requests full
    // screen and the caption can say "on" before the mode has changed; a second press then
    // requests "off" instead of repeating the first.
    add_toggle(root, "Ecrã_Inteiro", toggles[0], "Full screen: ", "off", "on",
               [&mode] { return mode.requested.value_or(mode.full_screen); }, [&mode](bool on) { mode.requested = on; });
    auto& store = engine.store();
    // Only a stored 1 reads as large; other values show as normal, and the next press then stores
    // 1.
    add_toggle(root, "Tamanho_Texto", toggles[1], "Table text: ", "normal", "large",
               [&store] { return store.get_int(state::keys::table_text_size) == 1; },
               [&store](bool large) { store.set_int(state::keys::table_text_size, large ? 1 : 0); });
}

// The controls, and starting over (asked first).
void build_game(Object& root, const Rect& area) {
    const Section parts = section(area);
    add_label(root, "Legenda_Jogo", parts.caption, heading, "Game");
    const std::vector<Rect> buttons = halves(parts.body);
    auto& controls = add_button(root, "Controlos", buttons[0], theme::control, "Controls", control_text);
    auto& reset = add_button(root, "Apagar_Jogo", buttons[1], theme::warn, "Reset the save", control_text);
    Object& list = add_help_panel(root, "Panel_Controlos", "Controls", controls_text);
    controls.bind([&list] { list.set_active(true); });
    // The reset runs from the question's own callback; the button only brings the question up. The
    // store is fetched through root when the answer comes, so root must still exist then, as it
    // does while the question is its child.
    Object& question = add_question(root, "Pergunta_Apagar", "Reset the save? Your career, coins, gloves and statistics will be lost.",
                                    [&root] { career::reset_save(root.engine().store()); })
                           .object;
    reset.bind([&question] { question.set_active(true); });
}

// The legal text, over everything: its shade fades in each time it opens; Close (or Esc) hides it.
Object& build_legal_panel(Object& root, const Rect& canvas, platform::engine::Orientation orientation) {
    auto& shade = add_panel(root, "Panel_Legal", canvas, theme::shade);
    shade.object().add<FadePanelBehaviour>().fadeTime = 0.35f;
    const bool standing = orientation == platform::engine::Orientation::portrait;
    // Upright the card is narrow and tall, lying it is wide and low, so the same text and button
    // have room both ways.
    const Rect card_rect = layout::align(canvas, standing ? 600.0f : 960.0f, standing ? 840.0f : 620.0f);
    const Rect inner = layout::inside(card_rect);
    Object& card = add_panel(shade.object(), "Cartão_Legal", card_rect, theme::panel, 24.0f).object();
    const Rect title = layout::pad(inner, {30.0f, 28.0f, 30.0f, 0.0f});
    add_label(card, "Título_Legal", Rect{title.x, title.y, title.width, 60.0f}, {.font_size = 40.0f, .color = theme::gold, .bold = true},
              "Legal");
    // The margins keep the text clear of its neighbours: the title ends at 28 + 60 = 88 and the
    // text starts at 110; the button reaches 32 + 88 = 120 up from the bottom and the text stops
    // at 150.
    auto& text = add_label(card, "Texto_Legal", layout::pad(inner, {36.0f, 110.0f, 36.0f, 150.0f}),
                           {.font_size = 25.0f, .color = theme::text, .align = HorizontalAlign::left},
                           "PARADOR \u00A9 2026 Brightmoor Games. All rights reserved.\n\n"
                           "Every team, player and name in the game is made up; any likeness to a real club or person is "
                           "chance.\n\n"
                           "The game keeps your league, coins and settings on this device only and sends nothing anywhere. "
                           "Links and share buttons open your web browser; what happens there is up to the sites you visit.");
    text.wrap = true;
    text.vertical_align = platform::ui::VerticalAlign::top;
    text.object().add<legalBehaviour>();
    auto& close = add_button(card, "Fechar_Legal",
                             layout::align(layout::pad(inner, {0.0f, 0.0f, 0.0f, 32.0f}), 300.0f, 88.0f, layout::Align::center, layout::Align::end),
                             theme::control, "Close", control_text);
    close.object().add<platform::ui::BackControl>();
    close.bind([&shade] { shade.object().set_active(false); });
    // Starts hidden. The card is a child of the shade, so switching the shade alone shows or hides
    // the title, text and button with it.
    shade.object().set_active(false);
    return shade.object();
}

}  // namespace

void build_settings(platform::engine::Screen& screen) {
    Object& root = screen.root();
    const Rect canvas = platform::ui::canvas_area(screen);
    add_panel(root, "Fundo", canvas, theme::pitch);
    const SettingsPage page = settings_page_layout(canvas, screen.orientation());
    // Must come right after the background: its bands cover the whole canvas above and below the
    // frame, and in the lying layout that includes the left column. Anything added earlier in
    // those areas would vanish behind them.
    build_credits(root, page.credits, canvas);

    add_label(root, "Título", page.title, {.font_size = 48.0f, .color = theme::text, .bold = true}, "Settings");
    add_audio_rows(root, page.audio);
    build_display(root, page.display);
    build_links(root, page.links);

    const std::vector<Rect> foot = halves(page.foot);
    auto& legal = add_button(root, "Legal", foot[0], theme::control, "Legal", control_text);
    add_back_button(root, "Voltar", foot[1], "Back", "menu");
    // The panels come last, over every button: the game row's (its controls and question),
    // then the legal text.
    build_game(root, page.game);
    Object& legal_panel = build_legal_panel(root, canvas, screen.orientation());
    // The button was made with the foot row but is bound only here, because the panel it opens has
    // to be built after the other controls to lie over them.
    legal.bind([&legal_panel] { legal_panel.set_active(true); });
}

}  // namespace screens
