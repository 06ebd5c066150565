#include <gtest/gtest.h>

#include <string>

#include "app/build_settings.hpp"
#include "career/credits_behaviour.hpp"
#include "career/record_links.hpp"
#include "platform/engine/screen.hpp"
#include "platform/ui/image.hpp"
#include "screens/settings_screen.hpp"
#include "support/harness.hpp"

using test_support::Harness;

namespace {

/// The real settings screen over a stand-in menu, with its links recorded.
struct SettingsFixture {
    Harness h;
    platform::services::ScriptedLinkOpener& links = test_support::record_links(h.engine);

    SettingsFixture() {
        h.engine.register_screen("menu", [](platform::engine::Screen& s) { s.add("Menu"); });
        h.engine.register_screen("settings", screens::build_settings);
        h.load("settings");
        h.frames(1);
    }
    float credits_height() { return h.find("Créditos")->get<CreditsBehaviour>()->height(); }
};

std::string setting(std::string_view value) { return std::string(value); }

}  // namespace

TEST(SettingsScreen, LinkAndShareButtonsOpenTheirAddresses) {
    SettingsFixture f;
    f.h.store.set_int("superScore", 12);
    for (const char* button : {"Website", "OutrosJogos", "Partilhar_Estado", "Partilhar_Feed"}) f.h.tap(button);
    ASSERT_EQ(f.links.opened.size(), 4u);
    EXPECT_EQ(f.links.opened[0], setting(build_settings::maker_site));
    EXPECT_EQ(f.links.opened[1], setting(build_settings::store_web) + "/store/apps/details?id=" +
                                     setting(build_settings::other_game_store_id));
    EXPECT_EQ(f.links.opened[2], setting(build_settings::microblog_host) + "/home?status=%23brightmoorSuper%20Score:%2012");
    EXPECT_TRUE(f.links.opened[3].starts_with(setting(build_settings::social_host) + "/dialog/feed?app_id="));
    EXPECT_NE(f.links.opened[3].find("&name=PARADOR&"), std::string::npos);
    EXPECT_NE(f.links.opened[3].find("&description=Super%20Score%3A%2012&"), std::string::npos);
}

TEST(SettingsScreen, TheCreditsScrollAndATapHaltsThem) {
    SettingsFixture f;
    const float start = f.credits_height();
    f.h.seconds(1.0);
    EXPECT_GT(f.credits_height(), start + 30.0f);

    f.h.tap("Créditos_Painel");
    const float halted = f.credits_height();
    f.h.seconds(2.0);
    EXPECT_FLOAT_EQ(f.credits_height(), halted);
    f.h.tap("Créditos_Painel");
    f.h.seconds(1.0);
    EXPECT_GT(f.credits_height(), halted);
}

TEST(SettingsScreen, TheLegalPanelFadesInAndEscClosesItBeforeLeaving) {
    SettingsFixture f;
    f.h.store.set_string("legal", "Stored terms");
    EXPECT_EQ(f.h.find("Panel_Legal"), nullptr);
    f.h.tap("Legal");
    ASSERT_NE(f.h.find("Panel_Legal"), nullptr);
    EXPECT_LT(f.h.find("Panel_Legal")->get<platform::ui::Image>()->fade_alpha(), 1.0f);
    EXPECT_EQ(f.h.text("Texto_Legal"), "Stored terms");
    f.h.seconds(0.5);
    EXPECT_FLOAT_EQ(f.h.find("Panel_Legal")->get<platform::ui::Image>()->fade_alpha(), 1.0f);

    f.h.key("Escape");
    EXPECT_EQ(f.h.find("Panel_Legal"), nullptr);
    EXPECT_NE(f.h.find("Voltar"), nullptr);
    f.h.key("Escape");
    EXPECT_NE(f.h.find("Menu"), nullptr);
}

TEST(SettingsScreen, BackGoesToTheMenuAndTheAudioSwitchesAreThere) {
    SettingsFixture f;
    EXPECT_NE(f.h.find("MusicButton"), nullptr);
    EXPECT_NE(f.h.find("SoundButton"), nullptr);
    f.h.tap("Voltar");
    EXPECT_NE(f.h.find("Menu"), nullptr);
}
