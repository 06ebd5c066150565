/*
 * Runs the locker room on the real screens with a career already started, covering the glove shop,
 * the office, music and help panels, and the way into a match. Tests write coins, owned pairs or
 * the worn pair into the store, open the screen, and then compare the store with what is shown. A
 * purchase goes from padlock to question to Yes, which checks the balance again before coins and
 * lock change. Sounds are observed through an audio backend that notes each clip before passing
 * the call on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/sounds.hpp"
#include "career/career_start.hpp"
#include "league/schedule.hpp"
#include "match/team_strength.hpp"
#include "platform/audio/audio.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rect.hpp"
#include "screens/theme.hpp"
#include "screens/screens.hpp"
#include "state/keys.hpp"
#include "state/team_names.hpp"
#include "support/harness.hpp"

namespace keys = state::keys;
using test_support::Harness;

namespace {

// Remembers every clip started, and keeps the voices as the silent backend does.
class RecordingAudio final : public platform::audio::Backend {
public:
    // Holds a reference to the fixture's list, so tests can read and clear it although the backend
    // itself is handed over to the engine's audio.
    explicit RecordingAudio(std::vector<std::shared_ptr<const platform::audio::Clip>>& started) : started_(started) {}
    std::string_view name() const override { return "recording"; }
    bool start(platform::audio::VoiceId id, const std::shared_ptr<const platform::audio::Clip>& clip,
               const platform::audio::VoiceStart& how, double now) override {
        // Noted before the call is passed on, so a clip is in the list whatever start returns.
        started_.push_back(clip);
        return silent_->start(id, clip, how, now);
    }
    void stop(platform::audio::VoiceId id) override { silent_->stop(id); }
    void pause(platform::audio::VoiceId id, double now) override { silent_->pause(id, now); }
    void resume(platform::audio::VoiceId id, double now) override { silent_->resume(id, now); }
    void set_pitch(platform::audio::VoiceId id, float pitch, double now) override { silent_->set_pitch(id, pitch, now); }
    void set_volume(platform::audio::VoiceId id, float volume) override { silent_->set_volume(id, volume); }
    platform::audio::VoiceState state(platform::audio::VoiceId id, double now) override { return silent_->state(id, now); }
    void set_master_volume(float volume) override { silent_->set_master_volume(volume); }
    float gain(platform::audio::VoiceId id, double now) override { return silent_->gain(id, now); }

private:
    std::vector<std::shared_ptr<const platform::audio::Clip>>& started_;
    std::unique_ptr<platform::audio::Backend> silent_ = platform::audio::make_silent_backend();
};

// The real locker room of a career with the fifth team, reached as from the table.
struct LockerRoom : ::testing::Test {
    Harness h;
    std::vector<std::shared_ptr<const platform::audio::Clip>> sounds;

    // The backend is swapped before a screen is loaded, so clips started during loading are
    // recorded too. Team index 4 is the fifth team because indices start at 0.
    LockerRoom() {
        screens::register_all(h.engine);
        platform::audio::Audio::of(h.engine).use_backend(std::make_unique<RecordingAudio>(sounds));
        career::start_career(h.store, 4, state::default_team_names[4]);
    }
    // Tests put the balance and the owned pairs they need into the store before calling this, and
    // the extra frame lets the screen run once before it is read.
    void open() {
        h.load("select");
        h.frames(1);
    }
    // A failed ASSERT here leaves only this helper, as in press and wait_for; the calling test
    // carries on with its next line.
    void open_shop() {
        h.tap("Botão_Luvas");
        ASSERT_TRUE(active("Panel_Luvas"));
    }
    // Looks the object up with find_any so that hidden objects can be asked about too. A name that
    // does not exist also gives false, so a check for "not active" depends on the name being
    // spelled exactly as in the screen.
    bool active(std::string_view name) const {
        const auto* object = h.engine.find_any(name);
        return object && object->active();
    }
    // A control pressed the way the interface presses it, then the frame it happened in.
    void press(std::string_view name) {
        // The pointer is checked first because the next line dereferences it. A button that does
        // not accept the press then fails the test at once, with its name in the message.
        ASSERT_NE(h.find(name), nullptr) << name;
        ASSERT_TRUE(h.find(name)->get<platform::ui::Button>()->press()) << name;
        h.frames(1);
    }
    std::string screen() const { return h.engine.screen()->name(); }
    void wait_for(std::string_view name) {
        // Gives a screen change up to 120 frames and stops as soon as the name matches. The assert
        // afterwards shows which screen was reached instead.
        for (int i = 0; i < 120 && screen() != name; ++i) h.frames(1);
        ASSERT_EQ(screen(), name);
    }
    bool purchase_sounded() const {
        // Compares clip pointers, not their contents, so it relies on art::sound handing out the
        // same clip object that the shop started.
        return std::ranges::find(sounds, art::sound("purchase")) != sounds.end();
    }
};

}  // namespace

TEST_F(LockerRoom, BuysAGloveWithTheExactBalanceAndOffersNoPurchaseOneCoinShort) {
    struct Case {
        int coins;
        bool bought;
        const char* offer;
    };
    // Glove 3 costs 35.
    for (const Case c : {Case{35, true, "Tap to buy"}, Case{34, false, "1 more coin"}}) {
        SCOPED_TRACE(c.coins);
        // The first round leaves glove 3 owned, no coins and the purchase sound in the list, so
        // each round sets the balance, locks the pair and clears the sounds before it opens the
        // screen.
        h.store.set_int(keys::coins, c.coins);
        h.store.set_int("cadeado_3", 0);
        sounds.clear();
        open();
        open_shop();
        EXPECT_EQ(h.text("Cadeado_Custo_3"), "35");
        EXPECT_EQ(h.text("Cadeado_Falta_3"), c.offer);
        EXPECT_EQ(h.find("BotãoCadeado_3")->get<platform::ui::Button>()->interactable, c.bought);
        // Read after the shop is open, so the difference below counts only what the tap and the
        // answer wrote. One write has to cover both the coins and the lock.
        const auto writes = h.backend->writes;
        h.tap("BotãoCadeado_3");
        EXPECT_EQ(active("PanelConfirmarCompra"), c.bought) << "a pair out of reach asks nothing";
        if (c.bought) {
            EXPECT_EQ(h.text("PanelConfirmarCompra_Texto"), "Buy the Lime tips gloves for 35 coins?");
            h.tap("PanelConfirmarCompra_Yes");
        }

        // 35 - 35 leaves 0 after the purchase; in the other case the 34 coins stay untouched.
        EXPECT_EQ(h.store.get_int(keys::coins), c.bought ? 0 : 34);
        EXPECT_EQ(h.store.get_int("cadeado_3"), c.bought ? 1 : 0);
        EXPECT_EQ(active("BotãoCadeado_3"), !c.bought);
        EXPECT_EQ(active("BotãoDesbloqueado_3"), c.bought);
        EXPECT_FALSE(active("PanelConfirmarCompra"));
        EXPECT_EQ(h.backend->writes, writes + (c.bought ? 1 : 0));  // the purchase is saved at once
        EXPECT_EQ(purchase_sounded(), c.bought);
        EXPECT_EQ(h.text("moedas"), c.bought ? "0" : "34");
        EXPECT_EQ(h.text("Loja_moedas"), h.text("moedas"));
    }
}

// The shop says what each pair takes: its price, and what is missing while the balance is
// short (the padlock then takes no press); Buy is drawn as going on, not as a danger; the shop
// says what gloves do.
TEST_F(LockerRoom, EachPairForSaleShowsItsPriceAndTheCoinsMissing) {
    h.store.set_int(keys::coins, 20);
    open();
    open_shop();
    EXPECT_NE(h.text("Loja_Dica").find("Gloves change how your keeper looks"), std::string::npos);
    struct Case {
        int glove;
        const char* offer;
        bool for_sale;
    };
    // With 20 coins, glove 3 at 35 lacks 15 and glove 6 at 150 lacks 130. Gloves 1 and 2, at 10
    // and 20, are within reach, the second exactly.
    for (const Case c : {Case{1, "Tap to buy", true}, Case{2, "Tap to buy", true}, Case{3, "15 more coins", false},
                         Case{6, "130 more coins", false}}) {
        SCOPED_TRACE(c.glove);
        const std::string g = std::to_string(c.glove);
        EXPECT_EQ(h.text("Cadeado_Falta_" + g), c.offer);
        EXPECT_EQ(h.find("BotãoCadeado_" + g)->get<platform::ui::Button>()->interactable, c.for_sale);
    }
    h.tap("BotãoCadeado_6");
    EXPECT_FALSE(active("PanelConfirmarCompra"));

    h.tap("BotãoCadeado_2");
    ASSERT_TRUE(active("PanelConfirmarCompra"));
    EXPECT_EQ(h.text("PanelConfirmarCompra_Yes_Texto"), "Buy");
    const auto colour = h.find("PanelConfirmarCompra_Yes")->get<platform::ui::Image>()->color;
    EXPECT_EQ(colour.r, screens::theme::go.r);
    EXPECT_EQ(colour.g, screens::theme::go.g);
    h.tap("PanelConfirmarCompra_Yes");
    h.frames(1);
    // Glove 2 took all 20 coins, so glove 1, affordable a moment ago, now lacks its full price of
    // 10 and its padlock must stop taking presses.
    EXPECT_EQ(h.text("Cadeado_Falta_1"), "10 more coins") << "the offers follow the balance the purchase left";
    EXPECT_FALSE(h.find("BotãoCadeado_1")->get<platform::ui::Button>()->interactable);
}

// The balance may fall between the question and the answer (the shop is not the only place
// that reads it): Buy then refuses with the not-enough text, and No puts the question back.
TEST_F(LockerRoom, CancelAfterARefusalPutsTheQuestionBackForTheNextGlove) {
    h.store.set_int(keys::coins, 12);
    open();
    open_shop();
    h.tap("BotãoCadeado_1");
    ASSERT_TRUE(active("PanelConfirmarCompra"));
    // The question was opened with 12 coins for a 10-coin pair. Dropping to 4 while it is open
    // shows that Yes compares the price with the current balance, not with the one that opened the
    // question.
    h.store.set_int(keys::coins, 4);
    h.tap("PanelConfirmarCompra_Yes");
    ASSERT_TRUE(active("Donthavemoneytext"));
    EXPECT_TRUE(active("PanelConfirmarCompra")) << "a refusal leaves the panel open";
    EXPECT_EQ(h.store.get_int("cadeado_1"), 0);
    h.key("Escape");  // the question's No: cancel
    EXPECT_FALSE(active("PanelConfirmarCompra"));
    // Esc closes one layer at a time: the question goes and the shop behind it stays open.
    EXPECT_TRUE(active("Panel_Luvas"));

    h.store.set_int(keys::coins, 12);
    // At 4 coins the padlock takes no press, so the shop gets one frame to follow the new balance
    // before the tap.
    h.frames(1);
    h.tap("BotãoCadeado_1");
    // The refusal had taken the question's place, so both texts are checked: the question must be
    // back and the not-enough text gone. Otherwise the next pair would open on the old refusal.
    EXPECT_TRUE(active("PanelConfirmarCompra_Texto"));
    EXPECT_FALSE(active("Donthavemoneytext"));
    EXPECT_EQ(h.text("PanelConfirmarCompra_Texto"), "Buy the Red band gloves for 10 coins?");
    h.tap("PanelConfirmarCompra_Yes");
    // 12 - 10 leaves 2.
    EXPECT_EQ(h.store.get_int(keys::coins), 2);
    EXPECT_EQ(h.store.get_int("cadeado_1"), 1);
}

// Any owned pair can be worn without starting a match: Equip stores it, the pair worn is marked,
// and the locker room's "Your keeper wears" follows.
TEST_F(LockerRoom, EquipWearsAnOwnedPairAndMarksItWorn) {
    h.store.set_int("cadeado_2", 1);
    h.store.set_int(keys::selected_id, 0);
    open();
    open_shop();
    // A pair is in one of three states: worn shows Calçadas, owned but not worn shows Equipar, and
    // for sale shows neither. Here pair 0 is worn, pair 2 is owned and pair 3 is for sale.
    EXPECT_TRUE(active("Calçadas_0"));
    EXPECT_FALSE(active("Equipar_0"));
    EXPECT_TRUE(active("Equipar_2"));
    EXPECT_FALSE(active("Calçadas_2"));
    EXPECT_FALSE(active("Equipar_3")) << "a pair for sale cannot be worn";
    EXPECT_FALSE(active("Calçadas_3"));

    press("Equipar_2");
    EXPECT_EQ(h.store.get_int(keys::selected_id), 2);
    EXPECT_EQ(screen(), "select") << "no match started";
    // Wearing pair 2 swaps the marks of both pairs, so pair 0 can be equipped again and only one
    // of the two counts as worn.
    EXPECT_TRUE(active("Calçadas_2"));
    EXPECT_FALSE(active("Equipar_2"));
    EXPECT_TRUE(active("Equipar_0"));
    EXPECT_FALSE(active("Calçadas_0"));
    h.key("Escape");
    EXPECT_FALSE(active("Panel_Luvas"));
    EXPECT_EQ(h.text("Luvas_Escolhidas_Nome"), "Blue stripes gloves");
    EXPECT_EQ(h.find("Luvas_Escolhidas_Imagem")->get<platform::ui::Image>()->sprite, "glove_2");
}

// A purchase is celebrated: the fanfare, the pair shown large with its name, coins bursting out;
// "Wear them" equips it. Pairs owned before the shop opened are not celebrated again.
TEST_F(LockerRoom, AnUnlockIsCelebratedWithTheFanfareABurstAndThePair) {
    h.store.set_int("cadeado_5", 1);
    h.store.set_int(keys::coins, 10);
    open();
    open_shop();
    // Pair 5 was owned before the shop opened. Two frames give the shop time to compare the pairs,
    // and it must not take this one for a new unlock.
    h.frames(2);
    EXPECT_FALSE(active("Luvas_Novas"));

    h.tap("BotãoCadeado_1");
    h.tap("PanelConfirmarCompra_Yes");
    h.frames(1);
    ASSERT_TRUE(active("Luvas_Novas"));
    EXPECT_EQ(h.text("Luvas_Novas_Texto"), "Red band gloves unlocked!");
    EXPECT_EQ(h.find("Luvas_Novas_Imagem")->get<platform::ui::Image>()->sprite, "glove_1");
    EXPECT_NE(std::ranges::find(sounds, art::sound("fanfare")), sounds.end());
    // The spark's place is measured as soon as the celebration shows and again 0.4 seconds later.
    // By then it must be more than 50 canvas units further right and already fading.
    const auto start = platform::ui::canvas_rect(*h.find("Luvas_Novas_Faísca_0"));
    h.seconds(0.4);
    const auto flying = platform::ui::canvas_rect(*h.find("Luvas_Novas_Faísca_0"));
    EXPECT_GT(flying.x - start.x, 50.0f) << "the first spark flies to the right";
    EXPECT_LT(h.find("Luvas_Novas_Faísca_0")->get<platform::ui::Image>()->fade_alpha(), 1.0f);

    // The purchase leaves the keeper in pair 0; only the button on the celebration stores pair 1
    // as worn.
    EXPECT_EQ(h.store.get_int(keys::selected_id), 0) << "buying is not wearing";
    press("Luvas_Novas_Calçar");
    EXPECT_FALSE(active("Luvas_Novas"));
    EXPECT_EQ(h.store.get_int(keys::selected_id), 1);
    EXPECT_TRUE(active("Calçadas_1"));
}

TEST_F(LockerRoom, ABoughtGloveIsUnlockedAtOnceWhenTheShopOpensAgain) {
    h.store.set_int("cadeado_2", 1);
    h.store.set_int("cadeado_5", 1);
    open();
    open_shop();
    for (int g = 0; g < 7; ++g) {
        SCOPED_TRACE(g);
        const bool unlocked = g == 0 || g == 2 || g == 5;  // the keeper's own pair is never for sale
        // Each of the seven pairs shows exactly one of the two buttons: 0, 2 and 5 the unlocked
        // one, and 1, 3, 4 and 6 the padlock.
        EXPECT_EQ(active("BotãoDesbloqueado_" + std::to_string(g)), unlocked);
        EXPECT_EQ(active("BotãoCadeado_" + std::to_string(g)), !unlocked && g != 0);
    }
}

TEST_F(LockerRoom, TheCoinLabelsFollowTheBalanceWithinAFrame) {
    h.store.set_int(keys::coins, 3);
    open();
    EXPECT_EQ(h.text("moedas"), "3");
    // Changed straight in the store, with no purchase involved, so the label has to read the
    // balance itself and not wait for the shop to refresh it.
    h.store.set_int(keys::coins, 77);
    h.frames(1);
    EXPECT_EQ(h.text("moedas"), "77");

    open_shop();
    h.frames(1);
    EXPECT_EQ(h.text("Loja_moedas"), "77");
    press("BotãoCadeado_4");  // 55 coins
    press("PanelConfirmarCompra_Yes");
    // 77 - 55 leaves 22, and both coin labels must agree on it.
    EXPECT_EQ(h.text("moedas"), "22");
    EXPECT_EQ(h.text("Loja_moedas"), "22");
}

TEST_F(LockerRoom, TheOfficeNamesTheTeamTheSeasonAndTheNextMatchAndTheOpponentsStrength) {
    h.store.set_int(keys::season, 3);
    h.store.set_int("Ronda_1", 2);  // round 2 next
    std::string opponent;
    int opponent_index = -1;
    // Searches the fixtures of round 2 for the one with team 4 and takes the other side as the
    // opponent. The index stays -1 if none is found, which the assert catches before it is used to
    // look up a name.
    for (int k = 0; k < league::fixtures_per_round; ++k) {
        const league::Fixture f = league::fixture(2, k);
        if (f.first == 4 || f.second == 4) opponent_index = f.first == 4 ? f.second : f.first;
    }
    ASSERT_GE(opponent_index, 0);
    opponent = state::default_team_names[static_cast<std::size_t>(opponent_index)];
    open();
    EXPECT_EQ(h.text("Próximo_Jogo"), "Round 2: vs " + opponent);
    h.tap("Botão_Escritório");
    EXPECT_EQ(h.text("Escritório_Equipa"), state::default_team_names[4]);
    EXPECT_EQ(h.text("Escritório_Época"), "3");
    EXPECT_EQ(h.text("Escritório_Jornada"), "Round 2 of 13");
    EXPECT_EQ(h.text("Escritório_Adversário"), opponent);
    // The empty entry 0 shifts the list so that a strength of 3 picks the text with three filled
    // stars.
    const char* stars[] = {"", "★☆☆☆☆", "★★☆☆☆", "★★★☆☆", "★★★★☆", "★★★★★"};
    EXPECT_EQ(h.text("Escritório_Força"), stars[netstop::team_strength(opponent_index)]);
}

TEST_F(LockerRoom, EachPanelOpensAndEscClosesItThenLeadsBackToTheTableWithoutBookingARound) {
    h.store.set_int(keys::coins, 9);
    open();
    // Each panel is opened and closed in turn, and Esc must close just the panel: the screen is
    // still the locker room afterwards.
    for (const auto& [tile, panel] : {std::pair{"Botão_Escritório", "Panel_Escritório"}, std::pair{"Botão_Música", "PanelMusic"},
                                      std::pair{"Botão_Ajuda", "Pannel_Help"}, std::pair{"Botão_Luvas", "Panel_Luvas"}}) {
        SCOPED_TRACE(panel);
        EXPECT_FALSE(active(panel));
        h.tap(tile);
        EXPECT_TRUE(active(panel));
        h.key("Escape");
        EXPECT_FALSE(active(panel));
        EXPECT_EQ(screen(), "select");
    }
    // Taken before leaving, since entering the table can book a round and pay coins. Coming back
    // from the locker room must do neither, so the round and the 9 coins stay as they were.
    const int pending = h.store.get_int("Ronda_1");
    h.key("Escape");
    EXPECT_EQ(screen(), "Tabela");
    h.frames(1);
    EXPECT_EQ(h.store.get_int("Ronda_1"), pending);  // nothing played for the player
    EXPECT_EQ(h.store.get_int(keys::coins), 9);
}

TEST_F(LockerRoom, PlayStartsTheMatchThroughLoadingInTheStoredGloveWithTheClockRunning) {
    h.store.set_int(keys::selected_id, 2);
    open();
    EXPECT_EQ(h.text("Luvas_Escolhidas_Nome"), "Blue stripes gloves");
    h.engine.set_time_scale(0.0f);  // as a paused match would have left it
    h.tap("Play");
    // Waiting for the loading screen first proves that the match is reached through it; waiting
    // for the field alone would also accept a direct jump.
    wait_for("loading");
    wait_for("field");
    EXPECT_FLOAT_EQ(h.engine.time_scale(), 1.0f);
    EXPECT_EQ(h.store.get_int(keys::selected_id), 2);
}

TEST_F(LockerRoom, AnUnlockedGloveStartsTheMatchInIt) {
    h.store.set_int("cadeado_5", 1);
    open();
    open_shop();
    // Unlike Equipar, which only changes the pair worn, this button stores the pair and goes on to
    // the match.
    press("BotãoDesbloqueado_5");
    EXPECT_EQ(h.store.get_int(keys::selected_id), 5);  // stored before the screen changes
    wait_for("field");
    h.frames(1);
    const auto keepers = h.engine.find_all_with_tag("Player");
    // There must be exactly one keeper. The assert also makes front() on the next line valid.
    ASSERT_EQ(keepers.size(), 1u);
    EXPECT_EQ(keepers.front()->child("glove")->get<platform::render::Sprite>()->art, "glove_5");
}

// How to play names every control: the mouse or a finger, the arrows or A/D, a pad, Esc.
TEST_F(LockerRoom, HowToPlayNamesEveryControl) {
    open();
    h.tap("Botão_Ajuda");
    const std::string text = h.text("Ajuda_Texto");
    // The two escapes are the left and right arrow characters as the help text prints them.
    for (const char* control : {"mouse or a finger", "\u2190/\u2192", "A/D", "gamepad", "Esc"}) {
        EXPECT_NE(text.find(control), std::string::npos) << control;
    }
}
