#include "screens/menu_screen.hpp"

#include <utility>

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

namespace layout {
// The picture a little under its own size, its shape kept.
constexpr float picture_width = 600.0f;
constexpr Rect picture{60.0f, 40.0f, picture_width, picture_width * art::title_height / art::title_width};
constexpr Rect title{40.0f, 424.0f, 640.0f, 92.0f};
constexpr Rect tagline{40.0f, 516.0f, 640.0f, 40.0f};
constexpr Rect notice{60.0f, 568.0f, 600.0f, 76.0f};
constexpr Rect play_group{110.0f, 660.0f, 500.0f, 224.0f};
constexpr float play_height = 104.0f;
constexpr float play_step = 120.0f;
constexpr float small_width = 242.0f;
constexpr float small_height = 96.0f;
constexpr float small_top = 916.0f;
constexpr float small_step = 112.0f;
constexpr float last_row_top = small_top + 2.0f * small_step;
constexpr float last_row_height = 72.0f;
constexpr Rect checking{110.0f, 700.0f, 500.0f, 64.0f};
constexpr Rect connection_error{90.0f, 660.0f, 540.0f, 104.0f};
constexpr Rect try_again{140.0f, 776.0f, 440.0f, 96.0f};
}  // namespace layout

const TextStyle big_caption{.font_size = 38.0f, .color = theme::text, .bold = true};
const TextStyle small_caption{.font_size = 30.0f, .color = theme::text, .bold = true};

/// One of the four smaller buttons, in two columns under the play group.
platform::ui::Button& add_small_button(Object& root, std::string name, int slot, Color color, std::string caption) {
    using namespace layout;
    const float x = play_group.x + (slot % 2 == 0 ? 0.0f : play_group.width - small_width);
    const float y = small_top + static_cast<float>(slot / 2) * small_step;
    return add_button(root, std::move(name), Rect{x, y, small_width, small_height}, color, std::move(caption), small_caption);
}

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

    add_panel(root, "Fundo", theme::full_canvas, theme::backdrop);
    auto& picture = add_panel(root, "Arte_Título", layout::picture, Color{1.0f, 1.0f, 1.0f, 1.0f}, 24.0f);
    picture.sprite = "title";
    add_label(root, "Título", layout::title, {.font_size = 84.0f, .color = theme::gold, .bold = true}, "PARADOR");
    add_label(root, "Lema", layout::tagline, {.font_size = 28.0f, .color = theme::muted}, "Keep goal. Win the league.");

    // The notice of Continue without a career; it lets presses through to what lies under it.
    auto& notice = add_panel(root, "Informação", layout::notice, theme::panel, 18.0f);
    notice.raycast_target = false;
    add_label(notice.object(), "Informação_Texto", Rect{16.0f, 0.0f, layout::notice.width - 32.0f, layout::notice.height},
              {.font_size = 26.0f, .color = theme::gold, .bold = true}, "No career yet: start a New game first.")
        .wrap = true;
    resume.Informação = &notice.object();
    notice.object().set_active(false);

    Object& play_group = root.add_child("Botões_Jogar");
    play_group.add<platform::ui::LayoutRect>(
        platform::ui::LayoutRect::at(layout::play_group.x, layout::play_group.y, layout::play_group.width, layout::play_group.height));
    const float width = layout::play_group.width;
    auto& play = add_button(play_group, "Botão_Jogar", Rect{0.0f, 0.0f, width, layout::play_height}, theme::go, "Continue", big_caption);
    play.bind([&resume] { resume.Continuar_Jogo(); });
    auto& new_game =
        add_button(play_group, "Botão_NovoJogo", Rect{0.0f, layout::play_step, width, layout::play_height}, theme::control, "New game",
                   big_caption);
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
    auto& checking = add_label(root, "Texto_AVerificar", layout::checking, {.font_size = 30.0f, .color = theme::muted},
                               "Checking the connection\u2026");
    auto& failed = add_label(root, "Texto_SemLigação", layout::connection_error, {.font_size = 28.0f, .color = theme::gold, .bold = true},
                             "No internet connection.\nConnect to start a match.");
    failed.wrap = true;
    auto [try_again, try_again_face, try_again_caption] =
        add_captioned_button(root, "Botão_TentarNovamente", layout::try_again, theme::go, "Try again", small_caption);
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

    add_small_button(root, "Botão_Equipas", 0, theme::control, "Teams").bind([&scenes] { scenes.Load_EditTeams(); });
    add_small_button(root, "Botão_Definições", 1, theme::control, "Settings").bind([&scenes] { scenes.Load_Settings(); });
    add_small_button(root, "Botão_Estatísticas", 2, theme::control, "Statistics").bind([&scenes] { scenes.Load_Stats(); });
    auto& quit_button = add_small_button(root, "Botão_Sair", 3, theme::warn, "Quit");
    add_menu_services(root);
    // The last row, beside the rating button and clear of the banner's corner.
    add_button(root, "Botão_MaisJogos", Rect{layout::play_group.x, layout::last_row_top, layout::small_width, layout::last_row_height},
               theme::control, "More games", small_caption)
        .bind([&scenes] { scenes.engine().load_screen("promo"); });

    // The questions come last: drawn over everything, and their No is the topmost back control.
    guard_career(root, new_game, "Pergunta_NovaCarreira", [&scenes] { scenes.Load_NewGame(); });
    Object& quit_question = add_question(root, "Pergunta_Sair", "Quit the game?", [&quit] { quit.QuitGame(); }).object;
    quit_button.bind([&quit_question] { quit_question.set_active(true); });
    quit_button.object().add<platform::ui::BackControl>();
}

}  // namespace screens
