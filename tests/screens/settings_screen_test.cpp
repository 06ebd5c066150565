/*
 * Tests the settings screen on a harness whose menu is a single object, so finding that object
 * means the screen was left. Taps and keys go through the interface, and the results are read from
 * the store, the audio, the recorded links or the objects on show. The panels and the reset
 * question lie over the screen and are closed before Esc leads out. Some tests go beyond the
 * screen, to a fresh start with stored volumes and to the table built at the chosen text size.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/build_settings.hpp"
#include "career/career_start.hpp"
#include "career/credits_behaviour.hpp"
#include "career/music_player.hpp"
#include "career/record_links.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/screen.hpp"
#include "platform/render/window_mode.hpp"
#include "platform/ui/layout_rect.hpp"
#include "platform/ui/text_label.hpp"
#include "platform/ui/image.hpp"
#include "screens/settings_screen.hpp"
#include "screens/tabela_screen.hpp"
#include "support/harness.hpp"

using test_support::Harness;

namespace {

/// The real settings screen over a stand-in menu, with its links recorded.
struct SettingsFixture {
    Harness h;
    // Must stay below h: members are initialised in the order they are declared, and the recorder
    // needs the harness's engine.
    platform::services::ScriptedLinkOpener& links = test_support::record_links(h.engine);

    SettingsFixture() {
        h.engine.register_screen("menu", [](platform::engine::Screen& s) { s.add("Menu"); });
        h.engine.register_screen("settings", screens::build_settings);
        h.load("settings");
        h.frames(1);
    }
    float credits_height() { return h.find("Créditos")->get<CreditsBehaviour>()->height(); }
};

// Copies a build setting into a string so that the rest of an address can be appended with +.
std::string setting(std::string_view value) { return std::string(value); }

}  // namespace

TEST(SettingsScreen, LinkAndShareButtonsOpenTheirAddresses) {
    SettingsFixture f;
    f.h.store.set_int("superScore", 12);
    // The order of the taps fixes the order of the recorded links, so indices 0 to 3 below follow
    // this list.
    for (const char* button : {"Website", "OutrosJogos", "Partilhar_Estado", "Partilhar_Feed"}) f.h.tap(button);
    ASSERT_EQ(f.links.opened.size(), 4u);
    EXPECT_EQ(f.links.opened[0], setting(build_settings::maker_site));
    EXPECT_EQ(f.links.opened[1], setting(build_settings::store_web) + "/store/apps/details?id=" +
                                     setting(build_settings::other_game_store_id));
    // %23 is the # sign and %20 a space. The colon stays as it is in this address, while the feed
    // address below writes it as %3A.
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

    // The first tap stops the credits, shown by an unchanged height after two seconds, and the
    // second lets them run on from there.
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
    // Stored after the fixture has built the screen, so the panel cannot show text taken at build
    // time.
    f.h.store.set_string("legal", "Stored terms");
    EXPECT_EQ(f.h.find("Panel_Legal"), nullptr);
    f.h.tap("Legal");
    ASSERT_NE(f.h.find("Panel_Legal"), nullptr);
    // Read straight after the tap, while the fade is still running; half a second later it must be
    // complete.
    EXPECT_LT(f.h.find("Panel_Legal")->get<platform::ui::Image>()->fade_alpha(), 1.0f);
    EXPECT_EQ(f.h.text("Texto_Legal"), "Stored terms");
    f.h.seconds(0.5);
    EXPECT_FLOAT_EQ(f.h.find("Panel_Legal")->get<platform::ui::Image>()->fade_alpha(), 1.0f);

    // The first Esc takes away the panel only, and Voltar still being there shows that the screen
    // stayed. The second leads to the menu.
    f.h.key("Escape");
    EXPECT_EQ(f.h.find("Panel_Legal"), nullptr);
    EXPECT_NE(f.h.find("Voltar"), nullptr);
    f.h.key("Escape");
    EXPECT_NE(f.h.find("Menu"), nullptr);
}

TEST(SettingsScreen, TheLegalPanelCoversTheGameRowSoItsButtonsTakeNoPressUnderIt) {
    SettingsFixture f;
    f.h.tap("Legal");
    // Lets the fade finish, so that the card is fully shown when the taps land on it.
    f.h.seconds(0.5);
    // Controls and Reset the save lie under the legal card: a press there reaches the card.
    f.h.tap("Controlos");
    f.h.tap("Apagar_Jogo");
    EXPECT_EQ(f.h.find("Panel_Controlos"), nullptr);
    EXPECT_EQ(f.h.find("Pergunta_Apagar"), nullptr);
    EXPECT_NE(f.h.find("Panel_Legal"), nullptr);
}

TEST(SettingsScreen, BackGoesToTheMenuAndTheAudioSwitchesAreThere) {
    SettingsFixture f;
    EXPECT_NE(f.h.find("MusicButton"), nullptr);
    EXPECT_NE(f.h.find("SoundButton"), nullptr);
    f.h.tap("Voltar");
    EXPECT_NE(f.h.find("Menu"), nullptr);
}

// The two switches keep their stored on/off states; each volume has a slider of its own whose
// value is stored under a key of its own and heard at once: the music's on the music player,
// the sound's under the master volume.
TEST(SettingsScreen, VolumeSlidersStoreTheirOwnKeysBesideTheSwitches) {
    SettingsFixture f;
    EXPECT_EQ(f.h.text("MusicButton_Volume_Percentagem"), "100%");
    EXPECT_EQ(f.h.text("SoundButton_Volume_Percentagem"), "100%");
    f.h.tap("SoundButton");  // a fresh install is muted: sound on
    // Each press takes off a tenth: three bring the sound from 1.0 to 0.7 and two bring the music
    // to 0.8. The checks allow a small error because tenths are not exact in a float.
    for (int i = 0; i < 3; ++i) f.h.tap("SoundButton_Volume_Menos");
    f.h.tap("MusicButton_Volume_Menos");
    f.h.tap("MusicButton_Volume_Menos");

    auto& audio = platform::audio::Audio::of(f.h.engine);
    EXPECT_FLOAT_EQ(f.h.store.get_float("sound"), 1.0f) << "the switch's key holds the switch";
    // The master volume follows the switch and the level follows the slider. They are kept apart
    // so that muting does not lose the chosen volume.
    EXPECT_FLOAT_EQ(audio.master_volume(), 1.0f);
    EXPECT_NEAR(f.h.store.get_float("sound_volume"), 0.7f, 1e-5f);
    EXPECT_NEAR(audio.level(), 0.7f, 1e-5f);
    EXPECT_EQ(f.h.text("SoundButton_Volume_Percentagem"), "70%");
    EXPECT_NEAR(f.h.store.get_float("music_volume"), 0.8f, 1e-5f);
    EXPECT_EQ(f.h.store.get_int("music"), 2) << "the music switch stays on";
    auto& music = *career::music_player(f.h.engine).get<platform::audio::AudioSource>();
    EXPECT_NEAR(music.volume(), 0.8f, 1e-5f);

    // Dragging along the track sets the volume where the pointer is.
    const auto track = platform::ui::canvas_rect(*f.h.find("MusicButton_Volume"));
    // The press starts at the middle of the track and moves to a quarter while held. Press, move
    // and release each get their own frame, so the interface sees a drag and not one jump. The
    // result may be off by 0.02, since it comes from a pointer position.
    f.h.pointer(track.x + track.width * 0.5f, track.center().y);
    f.h.input().queue_button(true);
    f.h.frames(1);
    f.h.pointer(track.x + track.width * 0.25f, track.center().y);
    f.h.frames(1);
    f.h.input().queue_button(false);
    f.h.frames(1);
    EXPECT_NEAR(f.h.store.get_float("music_volume"), 0.25f, 0.02f);
    EXPECT_NEAR(f.h.find("MusicButton_Volume_Nível")->get<platform::ui::Image>()->fill_amount, 0.25f, 0.02f);

    f.h.tap("SoundButton");  // the switch still mutes everything, and keeps the volume
    EXPECT_FLOAT_EQ(audio.master_volume(), 0.0f);
    EXPECT_NEAR(audio.level(), 0.7f, 1e-5f);
}

// A later run hears the stored volumes from its first screen on.
TEST(SettingsScreen, StoredVolumesApplyWhenTheGameStarts) {
    Harness h;
    // Both volumes are stored before the music player is first asked for, and no settings screen
    // is opened, so the values must be applied by the start itself.
    h.store.set_float("music_volume", 0.4f);
    h.store.set_float("sound_volume", 0.6f);
    auto& music = *career::music_player(h.engine).get<platform::audio::AudioSource>();
    EXPECT_NEAR(music.volume(), 0.4f, 1e-5f);
    EXPECT_NEAR(platform::audio::Audio::of(h.engine).level(), 0.6f, 1e-5f);
}

TEST(SettingsScreen, FullScreenAndTheTableTextSizeSwitch) {
    SettingsFixture f;
    EXPECT_EQ(f.h.text("Ecrã_Inteiro_Texto"), "Full screen: off");
    f.h.tap("Ecrã_Inteiro");
    f.h.frames(1);
    const auto& mode = f.h.engine.service<platform::render::WindowMode>();
    // The request is empty until something asks for a mode, so this must hold before the next line
    // reads its value.
    ASSERT_TRUE(mode.requested.has_value()) << "asked of the window, which the renderer carries out";
    EXPECT_TRUE(*mode.requested);
    EXPECT_EQ(f.h.text("Ecrã_Inteiro_Texto"), "Full screen: on");

    EXPECT_EQ(f.h.text("Tamanho_Texto_Texto"), "Table text: normal");
    f.h.tap("Tamanho_Texto");
    f.h.frames(1);
    EXPECT_EQ(f.h.store.get_int("table_text_size"), 1);
    EXPECT_EQ(f.h.text("Tamanho_Texto_Texto"), "Table text: large");

    // The table and its fixtures are built at that size.
    f.h.engine.register_screen("Tabela", screens::build_tabela);
    f.h.load("Tabela");
    f.h.frames(1);
    EXPECT_FLOAT_EQ(f.h.find("EquipasText_0")->get<platform::ui::TextLabel>()->font_size, 22.0f);
    EXPECT_FLOAT_EQ(f.h.find("Rondas_0")->get<platform::ui::TextLabel>()->font_size, 22.0f * 1.1f);
}

TEST(SettingsScreen, TheControlsAreListed) {
    SettingsFixture f;
    f.h.tap("Controlos");
    ASSERT_NE(f.h.find("Panel_Controlos"), nullptr);
    const std::string text = f.h.text("Panel_Controlos_Texto");
    for (const char* control : {"mouse or a finger", "\u2190/\u2192", "A/D", "pad", "Esc", "Tab", "Return", "F11"}) {
        EXPECT_NE(text.find(control), std::string::npos) << control;
    }
    f.h.key("Escape");
    EXPECT_EQ(f.h.find("Panel_Controlos"), nullptr);
    EXPECT_NE(f.h.find("Legal"), nullptr) << "Esc closed the list, not the screen";
}

// Starting over asks first; Yes clears the career and what it earned, not the settings.
TEST(SettingsScreen, ResetTheSaveAsksFirstAndKeepsTheSettings) {
    SettingsFixture f;
    career::start_career(f.h.store, 3, "Lobos");
    // Fills one key of each kind a career leaves behind, plus two settings that must survive. None
    // is 0, so a key that reads 0 afterwards was really cleared.
    f.h.store.set_int("coins", 80);
    f.h.store.set_int("cadeado_2", 1);
    f.h.store.set_int("selectedID", 2);
    f.h.store.set_int("superScore", 40);
    f.h.store.set_int("pontos_3", 9);
    f.h.store.set_int("music", 1);
    f.h.store.set_float("music_volume", 0.5f);

    f.h.tap("Apagar_Jogo");
    ASSERT_NE(f.h.find("Pergunta_Apagar"), nullptr);
    f.h.tap("Pergunta_Apagar_No");
    EXPECT_TRUE(career::has_career(f.h.store));
    EXPECT_EQ(f.h.store.get_int("coins"), 80);

    // Taken after the No, so the single write expected at the end belongs to the confirmed reset
    // alone.
    const auto writes = f.h.backend->writes;
    f.h.tap("Apagar_Jogo");
    f.h.tap("Pergunta_Apagar_Yes");
    EXPECT_FALSE(career::has_career(f.h.store));
    // Season is in the list too: it must read 0, not the 1 of a new league, because the reset
    // leaves no career at all.
    for (const char* key : {"coins", "cadeado_2", "selectedID", "superScore", "pontos_3", "season"}) {
        EXPECT_EQ(f.h.store.get_int(key), 0) << key;
    }
    EXPECT_EQ(f.h.store.get_int("music"), 1);
    EXPECT_FLOAT_EQ(f.h.store.get_float("music_volume"), 0.5f);
    EXPECT_EQ(f.h.backend->writes, writes + 1) << "saved at once";
}
