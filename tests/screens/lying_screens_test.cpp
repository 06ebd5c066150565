// The menus' screens, their panels and the persistent overlays, standing and lying: drawn in a
// 720×1280 window and a 1280×720 one, no text is under 20 pixels, cut short or off the canvas,
// built on that canvas or turned onto it with a panel or an overlay open.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/canvas.hpp"
#include "platform/render/fonts.hpp"
#include "platform/render/letterbox.hpp"
#include "platform/render/text_cache.hpp"
#include "platform/render/text_fit.hpp"
#include "platform/services/ad_stage.hpp"
#include "platform/services/review_desktop.hpp"
#include "platform/services/share.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/layout_rect.hpp"
#include "platform/ui/text_input.hpp"
#include "platform/ui/text_label.hpp"
#include "screens/ad_overlays.hpp"
#include "screens/ad_services.hpp"
#include "screens/career_screens_fixture.hpp"
#include "screens/select_screen.hpp"
#include "screens/service_overlays.hpp"
#include "support/layout_checks.hpp"

using platform::engine::Object;
using platform::engine::Orientation;
using platform::engine::Vec2;
using platform::ui::Rect;
using test_support::CareerScreens;
using test_support::credits_frame;
using test_support::each_object;
using test_support::inside;
namespace ui = platform::ui;
namespace sdk = platform::services;

namespace {

/// What a case opens once its screen is up, as the player (or a service) would.
using Opening = std::function<void(CareerScreens&)>;

struct Case {
    const char* name;
    const char* screen;
    Opening open;
    const char* part = nullptr;  ///< only this part of the screen is looked at (and the overlays)
};

Opening tap(std::string_view control) {
    return [control](CareerScreens& c) { c.press(control); };
}

/// The locker room as a screen with both layouts, for its shop: the shop follows the canvas of
/// whatever screen it is built into.
constexpr const char* lying_locker_room = "select, both ways";

const std::vector<Case> cases{
    {"NewGame", "NewGame", nullptr},
    {"NewGame_list", "NewGame", tap("Dropdown")},
    {"settings", "settings", nullptr},
    {"settings_controls", "settings", tap("Controlos")},
    {"settings_legal", "settings", tap("Legal")},
    {"settings_reset", "settings", tap("Apagar_Jogo")},
    {"stats", "stats", nullptr},
    {"Edit_Teams", "Edit_Teams", nullptr},
    {"Edit_Teams_question", "Edit_Teams", tap("Gravar")},
    {"promo_slots", "promo",
     [](CareerScreens& c) {
         for (const char* slot : {"Product0", "Product1", "Product2", "Product3"}) c.h.engine.find_any(slot)->set_active(true);
         c.h.frames(1);
     }},
    {"mission", "mission", nullptr},
    {"recap_two_figures", "Tabela",
     [](CareerScreens& c) {
         c.store.set_int(state::keys::defesas_team, 11);
         c.store.set_int(state::keys::golos_sofridos_team, 12);
         c.store.set_int(state::keys::jogo_por_registar, 1);
         c.open("Tabela");
     },
     "Resumo"},
    // The league's widest names where the recap's columns are narrowest for them: the player's
    // pair breaking before its "v" (team 5 plays 4 in that round), and the widest pair of others
    // with two-figure scores (team 1 plays 8, 11 – 25).
    {"recap_widest_names", "Tabela",
     [](CareerScreens& c) {
         state::TeamNames names = CareerScreens::defaults();
         names[5] = names[1] = "Académica Torrelume";
         names[4] = names[8] = "Falcões do Arvoredo";
         c.name_teams(names);
         c.store.set_int(state::keys::jogo_por_registar, 1);
         c.open("Tabela");
     },
     "Resumo"},
    {"mission_pause", "mission", tap("pause_button")},
    {"shop", lying_locker_room, tap("Botão_Luvas"), "Panel_Luvas"},
    {"shop_question", lying_locker_room,
     [](CareerScreens& c) {
         c.press("Botão_Luvas");
         c.press("BotãoCadeado_1");
     },
     "PanelConfirmarCompra"},
    {"unlock_card", lying_locker_room,
     [](CareerScreens& c) {
         c.press("Botão_Luvas");
         c.press("BotãoCadeado_1");
         c.press("PanelConfirmarCompra_Yes");
     },
     "Luvas_Novas"},
    {"consent", "stats", [](CareerScreens& c) { screens::make_consent_stage(c.h.engine)->show_consent([](bool) {}); }},
    {"house_ads", "stats",
     [](CareerScreens& c) {
         auto stage = screens::make_ad_stage(c.h.engine);
         stage->show_banner(1, [] {});
         stage->show_full_screen(sdk::FullScreenKind::interstitial, 3.0, [] {}, [] {}, [] {});
         screens::ad_services(c.h.engine);
         c.h.engine.find_any("backfill_Intertitial")->set_active(true);
         c.h.frames(1);
     }},
    {"leaderboard", "stats",
     [](CareerScreens& c) {
         std::vector<sdk::LeaderboardEntry> best(10);
         for (int i = 0; i < 10; ++i) best[static_cast<std::size_t>(i)].score = 1000 - i;
         screens::make_games_screens(c.h.engine).leaderboard("Saved goals", best);
         c.h.frames(1);
     }},
    {"achievements", "stats",
     [](CareerScreens& c) {
         std::vector<sdk::AchievementState> states(3);
         for (auto& state : states) state.info = {.id = "full_season", .title = "Full season", .description = "Play all thirteen rounds of a season and lift the trophy."};
         screens::make_games_screens(c.h.engine).achievements(states);
         c.h.frames(1);
     }},
    {"share", "stats",
     [](CareerScreens& c) {
         screens::make_share_panel(c.h.engine)(sdk::ShareRequest{}.set_subject("My scores - PARADOR").set_text("PARADOR - download link"));
         c.h.frames(1);
     }},
    {"rating", "stats",
     [](CareerScreens& c) {
         screens::make_rating_dialog(c.h.engine)({.shown = [] {}, .answered = [](int) {}});
         screens::ask_pending_rating(c.h.engine);
         c.h.frames(1);
     }},
};

/// How a case is seen: built standing, built lying, or built standing and then turned to lie
/// with what it opened still open (the window made wide).
enum class Seen { standing, lying, turned };

struct Shown {
    Case what;
    Seen seen;
};
void PrintTo(const Shown& shown, std::ostream* out) { *out << shown.what.name; }

std::string name_of(const ::testing::TestParamInfo<Shown>& info) {
    constexpr const char* suffix[] = {"_standing", "_lying", "_turned"};
    return std::string(info.param.what.name) + suffix[static_cast<int>(info.param.seen)];
}

std::vector<Shown> every_case() {
    std::vector<Shown> all;
    for (const Case& c : cases) {
        for (const Seen seen : {Seen::standing, Seen::lying, Seen::turned}) all.push_back({c, seen});
    }
    return all;
}

class LyingScreens : public ::testing::TestWithParam<Shown> {
protected:
    void SetUp() override {
        c.h.engine.register_screen(lying_locker_room, screens::build_select, platform::engine::Layouts::portrait_and_landscape);
        c.career_under_way();
        c.store.set_int(state::keys::coins, 200);
    }
    CareerScreens c;
};

/// The banner keeps its standing look as it was, at the size of a phone's banner; lying, it is
/// drawn at the desktop's sizes.
bool standing_banner_text(const Object& object, Orientation orientation) {
    return orientation == Orientation::portrait && object.parent() && object.parent()->name() == "Anúncio_Banner";
}

/// Every active object of the screen (or of its `part`) and of the persistent root, with its
/// canvas rectangle.
void each_shown(platform::engine::Engine& engine, const char* part, const std::function<void(const Object&, const Rect&)>& visit) {
    Object* screen = part ? engine.find(part) : &engine.screen()->root();
    ASSERT_NE(screen, nullptr) << part << " is shown";
    for (Object* root : {screen, &engine.persistent().root()}) {
        each_object(*root, [&](const Object& object) {
            if (object.active() && object.get<ui::LayoutRect>()) visit(object, ui::canvas_rect(object));
        });
    }
}

}  // namespace

TEST_P(LyingScreens, TextIsAtLeastTwentyPixelsAndWhollyOnTheCanvas) {
    const auto [what, seen] = GetParam();
    const Orientation orientation = seen == Seen::standing ? Orientation::portrait : Orientation::landscape;
    c.h.engine.set_orientation(seen == Seen::turned ? Orientation::portrait : orientation);
    c.open(what.screen);
    if (what.open) what.open(c);
    if (seen == Seen::turned) {
        c.h.engine.set_orientation(orientation);
        c.h.frames(1);
    }
    ASSERT_EQ(c.h.engine.screen()->orientation(), orientation) << "the screen has a layout of each orientation";

    const Vec2 window = platform::engine::canvas_size(orientation);  // 720×1280 standing, 1280×720 lying
    const Vec2 canvas_size = c.h.engine.canvas_size();
    const float scale = platform::render::Letterbox::fit(window, window, canvas_size).scale;
    const Rect canvas = ui::canvas_area(canvas_size);
    platform::render::Fonts fonts;
    int labels = 0;
    each_shown(c.h.engine, what.part, [&](const Object& object, const Rect& rect) {
        SCOPED_TRACE(object.name());
        if (rect.width <= 0.0f || rect.height <= 0.0f) return;  // a part this canvas does without
        if (const Object* frame = credits_frame(object)) {
            const Rect across = ui::canvas_rect(*frame);
            EXPECT_TRUE(inside(Rect{rect.x, across.y, rect.width, across.height}, across)) << "beside the credits' frame";
        } else {
            EXPECT_TRUE(inside(rect, canvas)) << rect.x << "," << rect.y << " " << rect.width << "×" << rect.height;
        }
        if (const auto* list = object.get<ui::Dropdown>(); list && list->expanded()) {
            EXPECT_GE(list->item_font_size * scale, 20.0f);
            const int rows = static_cast<int>(list->options.size());
            EXPECT_TRUE(inside(list->item_rect(rect, rows - 1), canvas)) << "the open list's last row";
        }
        const auto* label = object.get<ui::TextLabel>();
        if (!label || label->text.empty()) return;
        ++labels;
        if (!standing_banner_text(object, orientation)) {
            EXPECT_GE(label->font_size * scale, 20.0f) << label->text;
        }
        const auto* field = object.get<ui::TextInput>();
        const auto* list = object.get<ui::Dropdown>();
        const float inset = field ? field->text_inset : (list ? list->text_inset : 0.0f);
        const Rect area{rect.x * scale, rect.y * scale, (rect.width - 2.0f * inset) * scale, rect.height * scale};
        const auto look = platform::render::drawn_look(label->font_size, scale, area, label->bold, label->wrap, label->align);
        const std::string printable = platform::render::printable_text(label->text, label->wrap);
        const std::string shown = platform::render::fit_text(fonts.get(look.pixel_size, look.bold), printable, look.width, look.height, look.wrap);
        EXPECT_EQ(shown.find("\u2026"), std::string::npos) << "cut short: " << label->text << " shown as " << shown;
    });
    EXPECT_GT(labels, 0);
}

INSTANTIATE_TEST_SUITE_P(Menus, LyingScreens, ::testing::ValuesIn(every_case()), name_of);
