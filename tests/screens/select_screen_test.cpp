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
    explicit RecordingAudio(std::vector<std::shared_ptr<const platform::audio::Clip>>& started) : started_(started) {}
    std::string_view name() const override { return "recording"; }
    bool start(platform::audio::VoiceId id, const std::shared_ptr<const platform::audio::Clip>& clip,
               const platform::audio::VoiceStart& how, double now) override {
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

    LockerRoom() {
        screens::register_all(h.engine);
        platform::audio::Audio::of(h.engine).use_backend(std::make_unique<RecordingAudio>(sounds));
        career::start_career(h.store, 4, state::default_team_names[4]);
    }
    void open() {
        h.load("select");
        h.frames(1);
    }
    void open_shop() {
        h.tap("Botão_Luvas");
        ASSERT_TRUE(active("Panel_Luvas"));
    }
    bool active(std::string_view name) const {
        const auto* object = h.engine.find_any(name);
        return object && object->active();
    }
    // A control pressed the way the interface presses it, then the frame it happened in.
    void press(std::string_view name) {
        ASSERT_NE(h.find(name), nullptr) << name;
        ASSERT_TRUE(h.find(name)->get<platform::ui::Button>()->press()) << name;
        h.frames(1);
    }
    std::string screen() const { return h.engine.screen()->name(); }
    void wait_for(std::string_view name) {
        for (int i = 0; i < 120 && screen() != name; ++i) h.frames(1);
        ASSERT_EQ(screen(), name);
    }
    bool purchase_sounded() const {
        return std::ranges::find(sounds, art::sound("purchase")) != sounds.end();
    }
};

}  // namespace

TEST_F(LockerRoom, BuysAGloveWithTheExactBalanceAndRefusesOneCoinShort) {
    struct Case {
        int coins;
        bool bought;
    };
    // Glove 3 costs 35.
    for (const Case c : {Case{35, true}, Case{34, false}}) {
        SCOPED_TRACE(c.coins);
        h.store.set_int(keys::coins, c.coins);
        h.store.set_int("cadeado_3", 0);
        sounds.clear();
        open();
        open_shop();
        h.tap("BotãoCadeado_3");
        EXPECT_EQ(h.text("PanelConfirmarCompra_Texto"), "Buy the Lime tips gloves for 35 coins?");
        const auto writes = h.backend->writes;
        h.tap("PanelConfirmarCompra_Yes");

        EXPECT_EQ(h.store.get_int(keys::coins), c.bought ? 0 : 34);
        EXPECT_EQ(h.store.get_int("cadeado_3"), c.bought ? 1 : 0);
        EXPECT_EQ(active("BotãoCadeado_3"), !c.bought);
        EXPECT_EQ(active("BotãoDesbloqueado_3"), c.bought);
        EXPECT_EQ(active("PanelConfirmarCompra"), !c.bought);  // a refusal leaves the panel open
        // Which text the panel holds (shown when it shows).
        EXPECT_EQ(h.engine.find_any("Donthavemoneytext")->active_self(), !c.bought);
        EXPECT_EQ(h.engine.find_any("PanelConfirmarCompra_Texto")->active_self(), c.bought);
        EXPECT_EQ(h.backend->writes, writes + (c.bought ? 1 : 0));  // the purchase is saved at once
        EXPECT_EQ(purchase_sounded(), c.bought);
        EXPECT_EQ(h.text("moedas"), c.bought ? "0" : "34");
        EXPECT_EQ(h.text("Loja_moedas"), h.text("moedas"));
    }
}

TEST_F(LockerRoom, CancelAfterARefusalPutsTheQuestionBackForTheNextGlove) {
    h.store.set_int(keys::coins, 12);
    open();
    open_shop();
    h.tap("BotãoCadeado_6");
    h.tap("PanelConfirmarCompra_Yes");
    ASSERT_TRUE(active("Donthavemoneytext"));
    h.key("Escape");  // the question's No: cancel
    EXPECT_FALSE(active("PanelConfirmarCompra"));
    EXPECT_TRUE(active("Panel_Luvas"));

    h.tap("BotãoCadeado_1");
    EXPECT_TRUE(active("PanelConfirmarCompra_Texto"));
    EXPECT_FALSE(active("Donthavemoneytext"));
    EXPECT_EQ(h.text("PanelConfirmarCompra_Texto"), "Buy the Red band gloves for 10 coins?");
    h.tap("PanelConfirmarCompra_Yes");
    EXPECT_EQ(h.store.get_int(keys::coins), 2);
    EXPECT_EQ(h.store.get_int("cadeado_1"), 1);
    EXPECT_EQ(h.store.get_int("cadeado_6"), 0);
}

TEST_F(LockerRoom, ABoughtGloveIsUnlockedAtOnceWhenTheShopOpensAgain) {
    h.store.set_int("cadeado_2", 1);
    h.store.set_int("cadeado_5", 1);
    open();
    open_shop();
    for (int g = 0; g < 7; ++g) {
        SCOPED_TRACE(g);
        const bool unlocked = g == 0 || g == 2 || g == 5;  // the keeper's own pair is never for sale
        EXPECT_EQ(active("BotãoDesbloqueado_" + std::to_string(g)), unlocked);
        EXPECT_EQ(active("BotãoCadeado_" + std::to_string(g)), !unlocked && g != 0);
    }
}

TEST_F(LockerRoom, TheCoinLabelsFollowTheBalanceWithinAFrame) {
    h.store.set_int(keys::coins, 3);
    open();
    EXPECT_EQ(h.text("moedas"), "3");
    h.store.set_int(keys::coins, 77);
    h.frames(1);
    EXPECT_EQ(h.text("moedas"), "77");

    open_shop();
    h.store.set_int(keys::score, 41);
    h.frames(1);
    EXPECT_EQ(h.text("Loja_moedas"), "77");
    EXPECT_EQ(h.text("GolosSofridosText"), "41");
    press("BotãoCadeado_4");  // 55 coins
    press("PanelConfirmarCompra_Yes");
    EXPECT_EQ(h.text("moedas"), "22");
    EXPECT_EQ(h.text("Loja_moedas"), "22");
}

TEST_F(LockerRoom, TheOfficeNamesTheTeamTheSeasonAndTheNextMatchAndTheOpponentsStrength) {
    h.store.set_int(keys::season, 3);
    h.store.set_int("Ronda_1", 2);  // round 2 next
    std::string opponent;
    int opponent_index = -1;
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
    const char* stars[] = {"", "★☆☆☆☆", "★★☆☆☆", "★★★☆☆", "★★★★☆", "★★★★★"};
    EXPECT_EQ(h.text("Escritório_Força"), stars[netstop::team_strength(opponent_index)]);
}

TEST_F(LockerRoom, EachPanelOpensAndEscClosesItThenLeadsBackToTheTableWithoutBookingARound) {
    h.store.set_int(keys::coins, 9);
    open();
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
    wait_for("loading");
    wait_for("field");
    EXPECT_FLOAT_EQ(h.engine.time_scale(), 1.0f);
    EXPECT_EQ(h.store.get_int(keys::selected_id), 2);
}

TEST_F(LockerRoom, AnUnlockedGloveStartsTheMatchInIt) {
    h.store.set_int("cadeado_5", 1);
    open();
    open_shop();
    press("BotãoDesbloqueado_5");
    EXPECT_EQ(h.store.get_int(keys::selected_id), 5);  // stored before the screen changes
    wait_for("field");
    h.frames(1);
    const auto keepers = h.engine.find_all_with_tag("Player");
    ASSERT_EQ(keepers.size(), 1u);
    EXPECT_EQ(keepers.front()->child("glove")->get<platform::render::Sprite>()->art, "glove_5");
}
