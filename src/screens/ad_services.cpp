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
#include "screens/follow_canvas.hpp"
#include "screens/house_ad_layout.hpp"
#include "screens/screen_parts.hpp"
#include "screens/theme.hpp"
#include "services/admob.hpp"
#include "services/pub_interna.hpp"

namespace screens {
namespace {

using platform::engine::Object;

constexpr const char* services_name = "Publicidade";

/// What the house ad's behaviour and presses reach.
struct HouseAdParts {
    Object& panel;
    Object& card;
    platform::ui::Button& close;
    platform::ui::Image& countdown;
};

/// The house ad's panel: a promotion of the game that opens the maker's page when pressed,
/// and a close button ringed by the countdown image, laid out for `canvas`.
HouseAdParts lay_out_house_ad(Object& root, const platform::ui::Rect& canvas) {
    const HouseAdLayout place = house_ad_layout(canvas);
    Object& panel = add_panel(root, "backfill_Intertitial", canvas, theme::backdrop).object();
    add_label(panel, "PubInterna_Marca", place.mark, {.font_size = 24.0f, .color = theme::muted, .bold = true},
              "House ad");
    auto& picture = add_panel(panel, "PubInterna_Imagem", place.picture,
                              theme::untinted, 20.0f);
    picture.sprite = "title";
    Object& card = add_panel(panel, "PubInterna_Ligação", place.card, theme::panel, 24.0f).object();
    add_label(card, "PubInterna_Título", place.title, {.font_size = 48.0f, .color = theme::gold, .bold = true},
              "The maker's games");
    add_label(card, "PubInterna_Texto", place.text, {.font_size = 34.0f, .color = theme::text},
              "Another goal to keep, other leagues to win. Press here to see them.")
        .wrap = true;

    auto& close = add_button(panel, "PubInterna_Fechar", place.close, theme::go, "Close",
                             {.font_size = 34.0f, .color = theme::text, .bold = true});
    // The countdown fills a strip along the button's foot.
    auto& ring = add_panel(close.object(), "PubInterna_Contagem", place.countdown, theme::gold, 4.0f);
    ring.raycast_target = false;
    ring.fill_amount = 1.0f;
    return {panel, card, close, ring};
}

/// The house ad's panel, hidden, wired to its behaviour.
void build_house_ad(Object& root, PubInterna& house_ad) {
    const HouseAdParts parts = lay_out_following(root, lay_out_house_ad);
    parts.card.add<platform::ui::Button>().bind([&house_ad] { house_ad.OpenURL(std::string(build_settings::maker_site)); });
    parts.card.add<platform::ui::PointerOnly>();
    parts.close.bind([&panel = parts.panel] { panel.set_active(false); });
    // Its only control for the keys: the focus and Esc reach it once it unlocks.
    parts.close.object().add<platform::ui::BackControl>();

    house_ad.backfill_Intertitial = &parts.panel;
    house_ad.closeButton = &parts.close;
    house_ad.closeImage = &parts.countdown;
    parts.panel.set_active(false);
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
