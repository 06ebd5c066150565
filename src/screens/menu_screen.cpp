#include "screens/menu_screen.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "art/title_art.hpp"
#include "career/career_start.hpp"
#include "career/continuar_jogo.hpp"
#include "career/gestao_cenas.hpp"
#include "career/music_player.hpp"
#include "career/sair_do_jogo.hpp"
#include "framework/stats_controller.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/screen.hpp"
#include "platform/render/art.hpp"
#include "platform/ui/back_control.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/focus_navigation.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout.hpp"
#include "screens/ad_services.hpp"
#include "screens/career_question.hpp"
#include "screens/on_start.hpp"
#include "screens/screen_parts.hpp"
#include "screens/service_parts.hpp"
#include "screens/theme.hpp"
#include "services/app_open_add.hpp"
#include "services/ump.hpp"
#include "services/check_internet.hpp"

namespace screens {
namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::Rect;
namespace layout = platform::ui::layout;

// The menu from top to bottom, every part centred at its own width: the title picture, the
// game's name over its tagline, the notice, the play group (where the connection check shows
// its texts until it answers), the four smaller buttons in two columns, and the last row.
struct MenuLayout {
    Rect picture, title, tagline, notice;
    Rect play_group, checking, connection_error, try_again;
    std::vector<Rect> smaller;  ///< Teams, Settings, Statistics, Quit
    Rect more_games, rate;
};

constexpr float play_height = 104.0f;
constexpr float play_gap = 16.0f;

// The picture a little under its own size, its shape kept.
constexpr float picture_width = 600.0f;
constexpr float picture_height = picture_width * art::title_height / art::title_width;

// The lines the menu's parts stand on, top to bottom within each column.
enum Line { picture_line, title_line, tagline_line, notice_line, play_line, smaller_line, last_line, line_count };

// Every part centred at its own width on its line.
MenuLayout centred_on(const std::array<Rect, line_count>& line) {
    using layout::px;
    const auto centred = [](const Rect& on, float width) { return layout::align(on, width, on.height); };
    MenuLayout out;
    out.picture = centred(line[picture_line], picture_width);
    out.title = centred(line[title_line], 640.0f);
    out.tagline = centred(line[tagline_line], 640.0f);
    out.notice = centred(line[notice_line], 600.0f);
    out.play_group = centred(line[play_line], 500.0f);
    // The failure's two lines over Try again; the checking text ends where they do.
    const std::vector<Rect> status = layout::column(out.play_group, std::array{px(104.0f), px(96.0f).spaced(12.0f)});
    out.connection_error = centred(status[0], 540.0f);
    out.try_again = centred(status[1], 440.0f);
    out.checking = layout::align(status[0], 500.0f, 64.0f, layout::Align::center, layout::Align::end);
    out.smaller = layout::grid(centred(line[smaller_line], 500.0f), 2, 2, 16.0f, 16.0f);
    // The last row, with the rating button, clear of the banner's corner.
    const std::vector<Rect> last = layout::grid(centred(line[last_line], 500.0f), 2, 1, 16.0f);
    out.more_games = last[0];
    out.rate = last[1];
    return out;
}

using layout::px;
const std::array title_tracks{px(picture_height), px(92.0f).spaced(9.0f), px(40.0f)};
const auto button_tracks = [](float first_gap) {
    return std::array{px(76.0f).spaced(first_gap), px(2.0f * play_height + play_gap).spaced(16.0f), px(2.0f * 96.0f + 16.0f).spaced(32.0f),
                      px(72.0f).spaced(16.0f)};
};

// Standing: one column down the canvas.
MenuLayout portrait_layout(const Rect& canvas) {
    std::vector<layout::Track> tracks(title_tracks.begin(), title_tracks.end());
    for (const layout::Track& track : button_tracks(12.0f)) tracks.push_back(track);
    const std::vector<Rect> band = layout::column(layout::pad(canvas, {0.0f, 40.0f, 0.0f, 0.0f}), tracks);
    std::array<Rect, line_count> line;
    std::copy(band.begin(), band.end(), line.begin());
    return centred_on(line);
}

// Lying: the picture, the name and the tagline on the left half; the notice and the buttons,
// in the same order down, on the right.
MenuLayout landscape_layout(const Rect& canvas) {
    const std::vector<Rect> halves = layout::row(canvas, layout::repeat(2, layout::fill()));
    const std::vector<Rect> title = layout::column(halves[0], title_tracks, 0.0f, layout::Align::center);
    const std::vector<Rect> buttons = layout::column(halves[1], button_tracks(0.0f), 0.0f, layout::Align::center);
    std::array<Rect, line_count> line;
    std::copy(title.begin(), title.end(), line.begin());
    std::copy(buttons.begin(), buttons.end(), line.begin() + notice_line);
    return centred_on(line);
}

MenuLayout page_layout(const platform::engine::Screen& screen) {
    const Rect canvas = platform::ui::canvas_area(screen);
    return screen.orientation() == platform::engine::Orientation::landscape ? landscape_layout(canvas) : portrait_layout(canvas);
}

const TextStyle big_caption{.font_size = theme::text_size::prominent, .color = theme::text, .bold = true};
const TextStyle small_caption{.font_size = theme::text_size::control, .color = theme::text, .bold = true};

}  // namespace

void build_menu(platform::engine::Screen& screen) {
    career::music_player(screen.engine());
    art::register_title_art(screen.engine().service<platform::render::Art>());
    Object& root = screen.root();
    auto& scenes = root.add_child("GestãoCenas").add<GestãoCenas>();
    auto& resume = root.add_child("ContinuarJogo").add<ContinuarJogo>();
    auto& quit = root.add_child("SairdoJogo").add<SairdoJogo>();
    // The ads: the banner and the interstitials kept for the whole run, consent asked here,
    // and the app-open ad on coming back to the menu, once a first match has been played.
    ad_services(screen.engine());
    root.add_child("UMP").add<UMP>();
    if (game_core::StatsController::level() > 0) root.add_child("AppOpenAdd").add<AppOpenAdd>();

    const MenuLayout layout = page_layout(screen);
    add_panel(root, "Fundo", platform::ui::canvas_area(screen), theme::backdrop);
    auto& picture = add_panel(root, "Arte_Título", layout.picture, theme::untinted, 24.0f);
    picture.sprite = "title";
    add_label(root, "Título", layout.title, {.font_size = theme::text_size::title, .color = theme::gold, .bold = true}, "PARADOR");
    add_label(root, "Lema", layout.tagline, {.font_size = theme::text_size::label, .color = theme::muted}, "Keep goal. Win the league.");

    // The notice of Continue without a career; it lets presses through to what lies under it.
    auto& notice = add_panel(root, "Informação", layout.notice, theme::panel, 18.0f);
    notice.raycast_target = false;
    add_label(notice.object(), "Informação_Texto", layout::pad(layout::inside(layout.notice), layout::sides(theme::margin, 0.0f)),
              {.font_size = theme::text_size::note, .color = theme::gold, .bold = true}, "No career yet: start a New game first.")
        .wrap = true;
    resume.Informação = &notice.object();
    notice.object().set_active(false);

    Object& play_group = root.add_child("Botões_Jogar");
    play_group.add<platform::ui::LayoutRect>(
        platform::ui::LayoutRect::at(layout.play_group.x, layout.play_group.y, layout.play_group.width, layout.play_group.height));
    const std::vector<Rect> plays = layout::column(layout::inside(layout.play_group), layout::repeat(2, layout::px(play_height)), play_gap);
    auto& play = add_button(play_group, "Botão_Jogar", plays[0], theme::go, "Continue", big_caption);
    play.bind([&resume] { resume.Continuar_Jogo(); });
    auto& new_game = add_button(play_group, "Botão_NovoJogo", plays[1], theme::control, "New game", big_caption);
    // Without a career there is nothing to continue: New game is the primary button, on top. The
    // keys start on the primary button.
    play_group.add<OnStart>([&play, &new_game] {
        const bool resuming = career::has_career(play.engine().store());
        (resuming ? play : new_game).object().add<platform::ui::FirstFocus>();
        if (resuming) return;
        std::swap(play.object().get<platform::ui::LayoutRect>()->position, new_game.object().get<platform::ui::LayoutRect>()->position);
        play.object().get<platform::ui::Image>()->color = theme::control;
        new_game.object().get<platform::ui::Image>()->color = theme::go;
    });

    // Continue and New game show once the connection check has passed; till then its texts.
    auto& check = root.add_child("CheckInternet").add<CheckInternet>();
    auto& checking = add_label(root, "Texto_AVerificar", layout.checking, {.font_size = theme::text_size::control, .color = theme::muted},
                               "Checking the connection\u2026");
    auto& failed = add_label(root, "Texto_SemLigação", layout.connection_error,
                             {.font_size = theme::text_size::label, .color = theme::gold, .bold = true},
                             "No internet connection.\nConnect to start a match.");
    failed.wrap = true;
    auto [try_again, try_again_face, try_again_caption] =
        add_captioned_button(root, "Botão_TentarNovamente", layout.try_again, theme::go, "Try again", small_caption);
    try_again.bind([&check] { check.TryAgain(); });
    check.loadingText = &checking.object();
    check.connectionErrorText = &failed.object();
    check.tryAgainButton = &try_again.object();
    check.tryAgainCaption = &try_again_caption;
    check.tryAgainCaption->wrap = true;  // "Checking the connection…" takes two lines
    check.playButton = &play.object();
    check.NewGame = &new_game.object();
    play.object().set_active(false);
    new_game.object().set_active(false);
    failed.object().set_active(false);
    try_again.object().set_active(false);

    add_button(root, "Botão_Equipas", layout.smaller[0], theme::control, "Teams", small_caption).bind([&scenes] { scenes.Load_EditTeams(); });
    add_button(root, "Botão_Definições", layout.smaller[1], theme::control, "Settings", small_caption).bind([&scenes] { scenes.Load_Settings(); });
    add_button(root, "Botão_Estatísticas", layout.smaller[2], theme::control, "Statistics", small_caption).bind([&scenes] { scenes.Load_Stats(); });
    auto& quit_button = add_button(root, "Botão_Sair", layout.smaller[3], theme::warn, "Quit", small_caption);
    add_menu_services(root, layout.rate);
    add_button(root, "Botão_MaisJogos", layout.more_games, theme::control, "More games", small_caption)
        .bind([&scenes] { scenes.engine().load_screen("promo"); });

    // The questions come last: drawn over everything, and their No is the topmost back control.
    guard_career(root, new_game, "Pergunta_NovaCarreira", [&scenes] { scenes.Load_NewGame(); });
    Object& quit_question = add_question(root, "Pergunta_Sair", "Quit the game?", [&quit] { quit.QuitGame(); }).object;
    quit_button.bind([&quit_question] { quit_question.set_active(true); });
    quit_button.object().add<platform::ui::BackControl>();
}

}  // namespace screens
