#include "screens/settings_screen.hpp"

#include <functional>
#include <string>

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

constexpr Color background{0.06f, 0.22f, 0.14f, 1.0f};
const TextStyle heading{.font_size = 26.0f, .color = theme::muted, .align = HorizontalAlign::left, .bold = true};
const TextStyle control_text{.font_size = 30.0f, .color = theme::text, .bold = true};

constexpr float left_x = 24.0f;
constexpr float right_x = 372.0f;
constexpr float half_width = 324.0f;
constexpr float row_height = 84.0f;

constexpr Rect audio_rows{24.0f, 104.0f, 672.0f, 210.0f};
constexpr float display_top = 326.0f;
constexpr float game_top = 476.0f;
constexpr float links_top = 626.0f;
constexpr float share_row = links_top + 40.0f + row_height + 10.0f;

// The credits scroll inside a frame; bands of the background over and under it, drawn after
// the credits and before everything else, hide the lines that have left it.
namespace credits {
constexpr float top = 868.0f;
constexpr Rect frame{24.0f, top + 40.0f, 672.0f, 230.0f};
constexpr float speed = 40.0f;  ///< canvas pixels a second

enum class Kind { title, role, name, gap };
struct Line {
    Kind kind;
    const char* text;
};
constexpr Line lines[] = {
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

void build_credits(Object& root) {
    using namespace credits;
    auto& frame_panel = add_panel(root, "Créditos_Painel", frame, theme::panel, 8.0f);
    Object& panel = frame_panel.object();
    Object& text = panel.add_child("Créditos");
    float y = 0.0f;
    for (int i = 0; const Line& line : lines) {
        if (line.kind != Kind::gap) {
            add_label(text, "Créditos_" + std::to_string(i++), Rect{0.0f, y, frame.width, height_of(line.kind)}, style_of(line.kind),
                      line.text);
        }
        y += height_of(line.kind);
    }
    // The title starts in the frame's lower part; the scroll stops with the last line in its middle.
    text.add<platform::ui::LayoutRect>(platform::ui::LayoutRect::at(0.0f, frame.height * 0.4f, frame.width, y));
    auto& scroll = text.add<CreditsBehaviour>();
    scroll.speed = speed;
    scroll.endMarker = y - frame.height / 2.0f;
    panel.add<platform::ui::Button>().bind([&scroll] { scroll.OnClick(); });

    for (const Rect band : {Rect{0.0f, 0.0f, theme::full_canvas.width, frame.y},
                            Rect{0.0f, frame.y + frame.height, theme::full_canvas.width, theme::full_canvas.height - frame.y - frame.height}}) {
        add_panel(root, band.y == 0.0f ? "Créditos_Cima" : "Créditos_Baixo", band, background).raycast_target = false;
    }
    add_label(root, "Legenda_Créditos", Rect{left_x, top, 672.0f, 36.0f}, heading, "Credits (tap to pause)");
}

void build_links(Object& root) {
    add_label(root, "Legenda_Ligações", Rect{left_x, links_top, 672.0f, 36.0f}, heading, "Links and sharing");
    const float y = links_top + 40.0f;
    auto& site = add_button(root, "Website", Rect{left_x, y, half_width, row_height}, theme::control, "Our website", control_text);
    auto& site_link = site.object().add<LinkCanvasButton>();
    site_link.link = build_settings::maker_site;
    site.bind([&site_link] { site_link.OnClickEvent(); });

    auto& more = add_button(root, "OutrosJogos", Rect{right_x, y, half_width, row_height}, theme::control, "More games", control_text);
    auto& other_games = more.object().add<OutrosJogos>();
    more.bind([&other_games] { other_games.OtherGames(); });
}

void build_share(Object& root) {
    struct Network {
        const char* name;
        const char* tag;
        float x;
        const char* caption;
    };
    for (const Network network : {Network{"Partilhar_Feed", "facebook", left_x, "Post to Facenet"},
                                  Network{"Partilhar_Estado", "twitter", right_x, "Post to Chirper"}}) {
        auto& button = add_button(root, network.name, Rect{network.x, share_row, half_width, row_height}, theme::go, network.caption,
                                  control_text);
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
    button.object().add<Follow>([read] { return read() ? 1 : 0; },
                                [&caption, what, off, on](int state) { caption.text = what + (state ? on : off); });
    button.bind([read, write] { write(!read()); });
}

// The window and the table's text size.
void build_display(Object& root) {
    add_label(root, "Legenda_Ecrã", Rect{left_x, display_top, 672.0f, 36.0f}, heading, "Display");
    const float y = display_top + 40.0f;
    auto& engine = root.engine();
    auto& mode = engine.service<platform::render::WindowMode>();
    add_toggle(root, "Ecrã_Inteiro", Rect{left_x, y, half_width, row_height}, "Full screen: ", "off", "on",
               [&mode] { return mode.requested.value_or(mode.full_screen); }, [&mode](bool on) { mode.requested = on; });
    auto& store = engine.store();
    add_toggle(root, "Tamanho_Texto", Rect{right_x, y, half_width, row_height}, "Table text: ", "normal", "large",
               [&store] { return store.get_int(state::keys::table_text_size) == 1; },
               [&store](bool large) { store.set_int(state::keys::table_text_size, large ? 1 : 0); });
}

// The controls, and starting over (asked first).
void build_game(Object& root) {
    add_label(root, "Legenda_Jogo", Rect{left_x, game_top, 672.0f, 36.0f}, heading, "Game");
    const float y = game_top + 40.0f;
    auto& controls = add_button(root, "Controlos", Rect{left_x, y, half_width, row_height}, theme::control, "Controls", control_text);
    auto& reset = add_button(root, "Apagar_Jogo", Rect{right_x, y, half_width, row_height}, theme::warn, "Reset the save", control_text);
    Object& list = add_help_panel(root, "Panel_Controlos", "Controls", controls_text);
    controls.bind([&list] { list.set_active(true); });
    Object& question = add_question(root, "Pergunta_Apagar", "Reset the save? Your career, coins, gloves and statistics will be lost.",
                                    [&root] { career::reset_save(root.engine().store()); })
                           .object;
    reset.bind([&question] { question.set_active(true); });
}

// The legal text, over everything: its shade fades in each time it opens; Close (or Esc) hides it.
Object& build_legal_panel(Object& root) {
    auto& shade = add_panel(root, "Panel_Legal", theme::full_canvas, theme::shade);
    shade.object().add<FadePanelBehaviour>().fadeTime = 0.35f;
    Object& card = add_panel(shade.object(), "Cartão_Legal", Rect{60.0f, 220.0f, 600.0f, 840.0f}, theme::panel, 24.0f).object();
    add_label(card, "Título_Legal", Rect{30.0f, 28.0f, 540.0f, 60.0f}, {.font_size = 40.0f, .color = theme::gold, .bold = true}, "Legal");
    auto& text = add_label(card, "Texto_Legal", Rect{36.0f, 110.0f, 528.0f, 580.0f},
                           {.font_size = 25.0f, .color = theme::text, .align = HorizontalAlign::left},
                           "PARADOR \u00A9 2026 Brightmoor Games. All rights reserved.\n\n"
                           "Every team, player and name in the game is made up; any likeness to a real club or person is "
                           "chance.\n\n"
                           "The game keeps your league, coins and settings on this device only and sends nothing anywhere. "
                           "Links and share buttons open your web browser; what happens there is up to the sites you visit.");
    text.wrap = true;
    text.vertical_align = platform::ui::VerticalAlign::top;
    text.object().add<legalBehaviour>();
    auto& close = add_button(card, "Fechar_Legal", Rect{150.0f, 720.0f, 300.0f, 88.0f}, theme::control, "Close", control_text);
    close.object().add<platform::ui::BackControl>();
    close.bind([&shade] { shade.object().set_active(false); });
    shade.object().set_active(false);
    return shade.object();
}

}  // namespace

void build_settings(platform::engine::Screen& screen) {
    Object& root = screen.root();
    add_panel(root, "Fundo", theme::full_canvas, background);
    build_credits(root);

    add_label(root, "Título", Rect{left_x, 32.0f, 672.0f, 64.0f}, {.font_size = 48.0f, .color = theme::text, .bold = true}, "Settings");
    add_audio_rows(root, audio_rows);
    build_display(root);
    build_links(root);
    build_share(root);

    const float bottom = 1152.0f;
    auto& legal = add_button(root, "Legal", Rect{left_x, bottom, half_width, 96.0f}, theme::control, "Legal", control_text);
    add_back_button(root, "Voltar", Rect{right_x, bottom, half_width, 96.0f}, "Back", "menu");
    Object& legal_panel = build_legal_panel(root);
    legal.bind([&legal_panel] { legal_panel.set_active(true); });
    // The questions and panels of the game's row come last, over everything.
    build_game(root);
}

}  // namespace screens
