/*
 * Checks what happens when balls, coins and players meet the keeper, the goal, a stop, a post and
 * a bar. The first tests call the contact handlers directly on bare objects, so no physics is
 * involved and each outcome depends on the visitor's name or tag alone. The next ones let moving
 * bodies overlap and watch frame by frame, which also covers timing: when a sound starts, and
 * which saves fall in one step. The last test reads the counts through models that have no object
 * or no behaviour behind them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "art/sounds.hpp"
#include "match/destroy_on_contact.hpp"
#include "match/goal_controller.hpp"
#include "match/models.hpp"
#include "match/play_sound.hpp"
#include "match/player_controller.hpp"
#include "match/post_behaviour.hpp"
#include "match_fixture.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"
#include "support/harness.hpp"

using namespace platform::engine;
using match_test::MatchFixture;
using match_test::MatchSetup;
using platform::audio::AudioSource;
using platform::physics::Body;
using platform::physics::BodySettings;
using platform::physics::BoxCollider;
using platform::physics::CircleCollider;
using platform::physics::ColliderSettings;
using test_support::Harness;

namespace {

/// The contact behaviours on plain objects, each with its sound, and one visitor.
struct Areas {
    // These pointers are filled while the fixture callback runs in the constructor, and Areas
    // never deletes what they point to.
    Object* keeper;
    Object* goal;
    Object* stop;
    Object* post;
    Object* bar;
    Object* visitor;

    // The visitor gets neither a body nor a collider, so it touches something only when a test
    // calls a handler with it.
    explicit Areas(Harness& h, const std::string& visitor_name, const std::string& visitor_tag = "") {
        h.fixture([&](Screen& s) {
            keeper = &with_sound(s.add("keeper"), "save");
            keeper->add<netstop::PlayerController>();
            goal = &with_sound(s.add("qvk_goal"), "goal");
            goal->add<netstop::goalController>();
            stop = &s.add("stop");
            stop->add<netstop::DestroyOnContact>();
            post = &with_sound(s.add("post"), "post");
            post->add<postBehaviour>();
            bar = &with_sound(s.add("bar"), "post");
            bar->add<netstop::playSound>();
            visitor = &s.add(visitor_name);
            visitor->set_tag(visitor_tag);
        });
    }
    // Returns the object it was given, so a caller can add the sound and keep the address in one
    // expression.
    static Object& with_sound(Object& o, const char* sound) {
        o.add<AudioSource>(art::sound(sound));
        return o;
    }
    // Reads the audio source without a null check, so pass only objects that went through
    // with_sound; stop and visitor have none.
    static bool sounding(const Object* o) { return o->get<AudioSource>()->is_playing(); }
};

}  // namespace

TEST(MatchContacts, BallsAndCoinsAreKnownByAPartOfTheirName) {
    struct Case {
        const char* name;
        bool ball;
        bool coin;
    };
    // The match is on a case-sensitive substring: "old_qvk_ball" counts although the part is at
    // the end, while "QVK_BALL" and the shorter "qvk_bal" do not.
    for (const Case c : {Case{"qvk_ball", true, false}, Case{"qvk_ball_2(Clone)", true, false},
                         Case{"old_qvk_ball", true, false}, Case{"qvk_coin(Clone)", false, true},
                         Case{"QVK_BALL", false, false}, Case{"qvk_bal", false, false}, Case{"Player", false, false}}) {
        SCOPED_TRACE(c.name);
        // A new harness for each case starts the counts at zero and the sources silent, so the
        // checks can expect exactly 0 or 1.
        Harness h;
        Areas a(h, c.name);
        auto& keeper = *a.keeper->get<netstop::PlayerController>();
        keeper.on_trigger_enter(*a.visitor);
        EXPECT_EQ(keeper.totalCollectedObjects, c.ball ? 1 : 0);
        EXPECT_EQ(keeper.collectedObjects, c.ball ? 1 : 0);
        EXPECT_EQ(keeper.coins, c.coin ? 1 : 0);
        EXPECT_EQ(Areas::sounding(a.keeper), c.ball || c.coin);
        EXPECT_TRUE(a.visitor->active()) << "the keeper does not take it out of play";

        a.post->get<postBehaviour>()->on_trigger_enter(*a.visitor);
        EXPECT_EQ(Areas::sounding(a.post), c.ball);
        EXPECT_TRUE(a.visitor->active()) << "a post stops nothing";

        a.stop->get<netstop::DestroyOnContact>()->on_trigger_enter(*a.visitor);
        EXPECT_EQ(a.visitor->active(), !(c.ball || c.coin));
        // The stop has just taken balls and coins out of play. Putting the visitor back makes the
        // goal's own removal visible; otherwise the last check would already hold before the goal
        // was entered.
        a.visitor->set_active(true);

        auto& goal = *a.goal->get<netstop::goalController>();
        goal.on_trigger_enter(*a.visitor);
        EXPECT_EQ(goal.goals, c.ball ? 1 : 0) << "a coin in the goal is removed without counting";
        EXPECT_EQ(Areas::sounding(a.goal), c.ball);
        EXPECT_FALSE(a.visitor->active()) << "whatever enters the goal leaves play";
    }
}

TEST(MatchContacts, ACollisionSoundsOnlyForThePlayer) {
    for (const char* tag : {"Player", "player", ""}) {
        SCOPED_TRACE(tag);
        Harness h;
        // The name is the same in each round, so only the tag can make the difference, and
        // "player" shows that its case matters.
        Areas a(h, "keeper_0(Clone)", tag);
        a.bar->get<netstop::playSound>()->on_collision_enter(*a.visitor);
        EXPECT_EQ(Areas::sounding(a.bar), std::string(tag) == "Player");
    }
}

TEST(MatchContacts, ABallTouchingAPostSoundsItAndFliesOnUnchanged) {
    Harness h;
    Object* ball = nullptr;
    Object* post = nullptr;
    h.fixture([&](Screen& s) {
        post = &Areas::with_sound(s.add("post_left"), "post");
        post->add<BoxCollider>(Vec2{0.25f, 1.6f}, ColliderSettings{.is_trigger = true});
        post->add<postBehaviour>();
        ball = &s.add("qvk_ball_1(Clone)");
        ball->placement.position = {-2.0f, 0.0f, 0.0f};
        // Without gravity the ball keeps its 5 units a second, so a change of velocity could come
        // only from the contact.
        ball->add<Body>(BodySettings{.gravity_scale = 0.0f, .initial_velocity = {5.0f, 0.0f}});
        ball->add<CircleCollider>(0.35f);
    });
    bool sounded = false;
    // Looks after each frame and stops at the first sound, because a source that has played to its
    // end would no longer report itself as playing.
    for (int i = 0; i < 60 && !sounded; ++i) {
        h.frames(1);
        sounded = Areas::sounding(post);
    }
    EXPECT_TRUE(sounded);
    // The ball starts at -2 and gains 5 units in this second, so undisturbed it is at 3 or
    // further, well past the limit of 1 below.
    h.seconds(1.0);
    EXPECT_TRUE(ball->active());
    EXPECT_FLOAT_EQ(ball->get<Body>()->velocity().x, 5.0f);
    EXPECT_GT(ball->world_position().x, 1.0f) << "through and beyond the post";
}

// Real contacts: two balls side by side reach the keeper in the same physics step, fly through
// its area and on into the goal.
TEST(MatchContacts, TwoBallsInOneStepAreTwoSavesForOneBonusAndThenTwoGoals) {
    // The 100 s wait keeps the match from shooting during the test, so the two balls placed by
    // hand are the only ones in play.
    MatchFixture m(MatchSetup{.ball_templates = 2, .flight = {.startWait = {100.0f, 100.0f}}});
    m.h.pointer(360.0f, 640.0f);  // the keeper at the centre
    m.h.frames(2);
    ASSERT_NEAR(m.keeper_object().world_position().x, 0.0f, 1e-4f);
    const auto& pool = m.mission().objectGamePool;
    for (std::size_t i = 0; i < 2; ++i) {
        // Equal heights make both balls arrive together, and at 0.5 either side of the centre both
        // are within the 1.6 wide keeper, which reaches from -0.8 to 0.8.
        pool[i]->set_world_position({i == 0 ? -0.5f : 0.5f, -2.0f, 0.0f});
        pool[i]->set_active(true);
    }
    std::vector<int> saves_per_frame;
    std::vector<float> clock_per_frame;
    // The frame limit ends the loop if a goal never comes; the goal count further down then fails
    // instead of the test hanging.
    while (m.mission().goal->goals() < 2 && saves_per_frame.size() < 120) {
        m.h.frames(1);
        saves_per_frame.push_back(m.keeper().totalCollectedObjects);
        clock_per_frame.push_back(m.clock());
    }
    ASSERT_EQ(m.keeper().totalCollectedObjects, 2);
    for (std::size_t f = 1; f < saves_per_frame.size(); ++f) {
        // The total may go from 0 to 2 but never rise by one, which would mean the balls were
        // counted in different frames.
        EXPECT_NE(saves_per_frame[f] - saves_per_frame[f - 1], 1) << "both counted in the same step";
    }
    const auto first = std::find(saves_per_frame.begin(), saves_per_frame.end(), 2) - saves_per_frame.begin();
    // The frame before is read next, so the saves must not already be there in the first entry.
    ASSERT_GT(first, 0);
    const auto f = static_cast<std::size_t>(first);
    // One bonus adds 2 s while the frame itself uses 1/60 s, a gain of about 1.983 s. A bonus for
    // each ball would give about 3.983 s.
    EXPECT_NEAR(clock_per_frame[f] - clock_per_frame[f - 1], 2.0f - 1.0f / 60.0f, 1e-4f) << "one bonus";

    EXPECT_EQ(m.mission().goal->goals(), 2) << "a save that flies on into the goal is a goal too";
    EXPECT_EQ(MatchFixture::in_play(pool), 0) << "the goal took both out of play";
    m.h.frames(1);
    EXPECT_EQ(m.label("saves_a"), "2");
    EXPECT_EQ(m.label("conceded_a"), "2");
}

TEST(MatchModels, WithoutAnObjectOrItsBehaviourEveryCountReadsZero) {
    Harness h;
    h.fixture([](Screen& s) {
        s.add("goal");
        s.add("bare keeper");
    });
    netstop::PlayerModel none(nullptr);
    EXPECT_TRUE(h.log.contains(platform::log::Level::warning, "Cannot initialize object "));
    netstop::PlayerModel bare(h.find("bare keeper"));
    for (netstop::PlayerModel* model : {&none, &bare}) {
        // Writing 5 first shows that the setter has no effect without a behaviour, rather than the
        // getter merely finding an untouched zero.
        model->collectedBalls(5);
        EXPECT_EQ(model->collectedBalls(), 0);
        EXPECT_EQ(model->savedGoals(), 0);
        EXPECT_EQ(model->coins(), 0);
        EXPECT_EQ(model->ComponentBehaviour(), nullptr);
    }
    EXPECT_EQ(none.placement(), nullptr);
    // The placement belongs to the object itself, so it is available even when the behaviour is
    // missing.
    EXPECT_EQ(bare.placement(), &h.find("bare keeper")->placement);

    const netstop::GoalModel unnamed("");
    EXPECT_EQ(unnamed.object(), h.find("goal")) << "the empty name looks for \"goal\"";
    EXPECT_EQ(unnamed.goals(), 0);
    EXPECT_EQ(unnamed.ComponentBehaviour(), nullptr);
    EXPECT_FALSE(h.log.contains_fragment(platform::log::Level::warning, "Cannot find object template"));
}
