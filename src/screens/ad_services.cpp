#include "screens/ad_services.hpp"

#include <string>

#include "app/build_settings.hpp"
#include "art/title_art.hpp"
#include "framework/stats_controller.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/art.hpp"
#include "platform/ui/back_control.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/focus_navigation.hpp"
#include "platform/ui/image.hpp"
#include "screens/house_ad_layout.hpp"
#include "screens/screen_parts.hpp"
#include "screens/theme.hpp"
#include "services/admob.hpp"
#include "services/pub_interna.hpp"

namespace screens {
namespace {

using platform::engine::Object;

constexpr const char* services_name = "Publicidade";

/// The house ad's panel, hidden: a promotion of the game that opens the maker's page when
/// pressed, and a close button ringed by the countdown image.
void build_house_ad(Object& root, PubInterna& house_ad) {
    const HouseAdLayout place = house_ad_layout();
    Object& panel = add_panel(root, "backfill_Intertitial", theme::portrait_canvas, theme::backdrop).object();
    add_label(panel, "PubInterna_Marca", place.mark, {.font_size = 24.0f, .color = theme::muted, .bold = true},
              "House ad");
    auto& picture = add_panel(panel, "PubInterna_Imagem", place.picture,
                              theme::untinted, 20.0f);
    picture.sprite = "title";
    Object& card = add_panel(panel, "PubInterna_Ligação", place.card, theme::panel, 24.0f).object();
    card.add<platform::ui::Button>().bind([&house_ad] { house_ad.OpenURL(std::string(build_settings::maker_site)); });
    card.add<platform::ui::PointerOnly>();
    add_label(card, "PubInterna_Título", place.title, {.font_size = 48.0f, .color = theme::gold, .bold = true},
              "The maker's games");
    add_label(card, "PubInterna_Texto", place.text, {.font_size = 34.0f, .color = theme::text},
              "Another goal to keep, other leagues to win. Press here to see them.")
        .wrap = true;

    auto& close = add_button(panel, "PubInterna_Fechar", place.close, theme::go, "Close",
                             {.font_size = 34.0f, .color = theme::text, .bold = true});
    close.bind([&panel] { panel.set_active(false); });
    // Its only control for the keys: the focus and Esc reach it once it unlocks.
    close.object().add<platform::ui::BackControl>();
    // The countdown fills a strip along the button's foot.
    auto& ring = add_panel(close.object(), "PubInterna_Contagem", place.countdown, theme::gold, 4.0f);
    ring.raycast_target = false;
    ring.fill_amount = 1.0f;

    house_ad.backfill_Intertitial = &panel;
    house_ad.closeButton = &close;
    house_ad.closeImage = &ring;
    panel.set_active(false);
}

}  // namespace

Object& ad_services(platform::engine::Engine& engine) {
    auto& persistent = engine.persistent().root();
    if (Object* existing = persistent.child(services_name)) return *existing;
    art::register_title_art(engine.service<platform::render::Art>());
    const platform::engine::Template services{services_name, {}, [](Object& object) {
                                                  object.add<ADMOB>();
                                                  build_house_ad(object, object.add<PubInterna>());
                                              }};
    Object& made = engine.instantiate(services, &persistent);
    made.set_name(services_name);
    return made;
}

void show_between_screens_ad(platform::engine::Engine& engine) {
    if (game_core::StatsController::level() <= 0) return;  // no match played yet on this install
    Object* services = engine.persistent().root().child(services_name);
    if (!services) return;
    auto* manager = services->get<ADMOB>();
    const bool ready = manager->interstitial_ready();
    manager->ShowAd_Interstitial();
    if (!ready) services->get<PubInterna>()->Show_PubInterna();
}

}  // namespace screens
