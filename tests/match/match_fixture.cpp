/*
 * Builds a playable match screen in code and lets tests drive it by hand. The constructor gives
 * the harness a builder that lays out camera, goal, labels, panels and templates, wires them into
 * the match object, and keeps pointers to that match and to two token objects. Tests then run
 * frames through the harness, while the helpers feed contacts straight into the trigger hooks of
 * keeper and goal, so a save or a goal needs no flying ball. The keeper exists only once the first
 * frame has run, so contacts with it must come after that.
 */
#include "match_fixture.hpp"

#include <gtest/gtest.h>

#include "art/sounds.hpp"
#include "framework/time_manager.hpp"
#include "match/catcher_controller.hpp"
#include "match/countdown.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/text_label.hpp"

namespace match_test {

using namespace platform::engine;
using platform::audio::AudioSource;
using platform::physics::Body;
using platform::physics::BodySettings;
using platform::physics::BodyType;
using platform::physics::BoxCollider;
using platform::physics::CircleCollider;
using platform::physics::ColliderSettings;
using platform::render::Sprite;
using platform::ui::TextLabel;

namespace {

TextLabel& add_label(Screen& s, std::string name, std::string text = "") {
    return s.add(std::move(name)).add<TextLabel>(std::move(text));
}

Object& add_hidden(Screen& s, std::string name) {
    Object& o = s.add(std::move(name));
    o.set_active(false);
    return o;
}

// The body is kinematic and the collider a trigger, so a ball touching the keeper raises a contact
// without pushing it out of place.
void build_keeper(Object& o) {
    o.add<Sprite>("keeper_body", Vec2{1.6f, 1.6f});
    o.add<Body>(BodySettings{.type = BodyType::kinematic});
    o.add<BoxCollider>(Vec2{1.6f, 0.6f}, ColliderSettings{.is_trigger = true});
    o.add<AudioSource>(art::sound("save"));
    o.add<netstop::PlayerController>();
    o.add<netstop::CatcherController>();
    o.add_child("glove").add<Sprite>("glove_0", Vec2{1.8f, 0.6f});
}

}  // namespace

MatchFixture::MatchFixture(MatchSetup setup, std::uint32_t seed) : h(seed) {
    // setup is captured by value because the builder can run after the constructor has returned:
    // loading "fixture" again rebuilds the screen and replaces the three stored pointers.
    // Capturing this ties the fixture to its address.
    h.fixture([this, setup](Screen& s) {
        Object& camera = s.add("Main Camera");
        camera.set_tag("MainCamera");
        camera.add<platform::render::Camera>(8.0f);

        if (setup.goal) {
            Object& goal = s.add("qvk_goal");
            // The goal box is 1.6 high around y −6.6, so its upper edge lies at −6.6 + 0.8 = −5.8,
            // the height a falling ball meets first.
            goal.placement.position = {0.0f, -6.6f, 0.0f};
            goal.add<BoxCollider>(Vec2{5.5f, 1.6f}, ColliderSettings{.is_trigger = true});
            goal.add<AudioSource>(art::sound("goal"));
            goal.add<netstop::goalController>();
        }
        add_label(s, "level", "Lv 1");
        add_label(s, "crono");
        add_label(s, "coins");
        // These three panels start active, and hiding them is left to the match start. The result
        // panels further down start hidden instead.
        s.add("levelUp");
        s.add("gameOverMenu");
        s.add("pauseMenu");
        // The tokens get neither body nor collider, so the physics cannot touch them; they meet
        // keeper and goal only through the helpers' direct calls.
        token_ball_ = &s.add("qvk_ball_token");
        token_coin_ = &s.add("qvk_coin_token");

        Object& match = s.add("MissionOne");
        match.placement.position = {0.0f, 7.0f, 0.0f};
        mission_ = &match.add<netstop::MissionOne>();
        netstop::MissionOne& m = *mission_;
        m.gameDuration = setup.gameDuration;
        m.timeRange = setup.timeRange;
        m.paces = setup.paces;
        m.aim = setup.aim;
        m.levelUpText = &add_label(s, "levelUp_text");
        if (setup.countdown) {
            auto& count = s.add("countdown").add<netstop::Countdown>();
            count.label = &add_label(s, "count");
            m.countdown = &count;
        }
        for (int g = 0; g < setup.gloves; ++g) {
            // The position in this list is the glove's number: a stored "selectedID" of 1 puts a
            // clone of keeper_1 on the pitch, at this template's placement.
            m.gloves.push_back(&s.add_template("keeper_" + std::to_string(g), {.position = {0.0f, -5.2f, 0.0f}}, build_keeper));
        }
        const BallFlight flight = setup.flight;
        for (int b = 0; b < setup.ball_templates; ++b) {
            m.objectGame.push_back(&s.add_template("qvk_ball_" + std::to_string(b), {}, [flight](Object& o) {
                o.add<Sprite>("ball_0", Vec2{0.7f, 0.7f});
                o.add<Body>(BodySettings{.gravity_scale = flight.gravity_scale, .initial_velocity = flight.velocity});
                o.add<CircleCollider>(0.35f);
                auto& mover = o.add<netstop::Mover>();
                mover.startWait = flight.startWait;
                mover.ballCurveTime = flight.ballCurveTime;
                mover.ballCurveWait = flight.ballCurveWait;
                mover.startForce = flight.startForce;
            }));
        }
        if (setup.coin) {
            m.coin = &s.add_template("qvk_coin", {}, [](Object& o) {
                o.add<Sprite>("coin", Vec2{0.6f, 0.6f});
                o.add<Body>(BodySettings{.gravity_scale = 0.0f});
                o.add<CircleCollider>(0.3f);
            });
        }
        m.DefesaText = {&add_label(s, "saves_a"), &add_label(s, "saves_b")};
        m.GolosSofridosText = {&add_label(s, "conceded_a"), &add_label(s, "conceded_b")};
        m.CoinsText = &add_label(s, "coins_caught");
        m.youwin = &add_hidden(s, "youwin");
        m.youlose = &add_hidden(s, "youlose");
        m.youdraw = &add_hidden(s, "youdraw");
        m.botão_continuar = &add_hidden(s, "botão_continuar");
    });
}

Object& MatchFixture::keeper_object() const {
    Object* keeper = mission_->player ? mission_->player->object() : nullptr;
    EXPECT_NE(keeper, nullptr) << "the match has no keeper yet";
    return *keeper;
}

netstop::PlayerController& MatchFixture::keeper() const { return *keeper_object().get<netstop::PlayerController>(); }

// Needs a setup with goal = true, since the object found by name is dereferenced directly.
netstop::goalController& MatchFixture::goal() const { return *h.engine.find_any("qvk_goal")->get<netstop::goalController>(); }

float MatchFixture::clock() const { return game_core::TimeManager::time(); }

void MatchFixture::save(int balls) {
    // No frame runs between the calls, so several saves reach the match together as one change of
    // the count.
    for (int i = 0; i < balls; ++i) keeper().on_trigger_enter(*token_ball_);
}

void MatchFixture::concede() {
    goal().on_trigger_enter(*token_ball_);
    token_ball_->set_active(true);  // the goal took the token out of play
}

void MatchFixture::catch_coin() { keeper().on_trigger_enter(*token_coin_); }

void MatchFixture::run_clock_down_to(float left) {
    // The clock is checked before each frame, so the loop stops within a frame below the target
    // and runs nothing if it is already there. The guard ends the loop when the clock stands
    // still, as in a pause.
    for (int guard = 0; clock() > left && guard < 100000; ++guard) h.frames(1);
}

bool MatchFixture::shown(std::string_view name) const {
    const Object* object = h.engine.find_any(name);
    // An unknown name counts as a failure as well as reading false; otherwise a misspelt panel
    // would pass an EXPECT_FALSE unnoticed.
    EXPECT_NE(object, nullptr) << name;
    return object && object->active();
}

int MatchFixture::in_play(const std::vector<Object*>& pool) {
    int count = 0;
    for (const Object* o : pool) count += o->active() ? 1 : 0;
    return count;
}

}  // namespace match_test
