/*
 * Checks the match screen's visual effects by writing saves, coins and goals straight into the
 * keeper's and the goal's components, so no ball has to be played. The frames run afterwards let
 * the screen notice the changed counters and start its bursts, notes or camera shake. The tests
 * then check that the notes and the camera come back to rest, and that the end card reaches its
 * place. One test builds its own harness, because it turns the window in the middle of an effect.
 */
#include <gtest/gtest.h>

#include "match/goal_controller.hpp"
#include "match/mission_one.hpp"
#include "match/player_controller.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/particles.hpp"
#include "platform/ui/layout_rect.hpp"
#include "screens/field_screen.hpp"
#include "screens/field_screen_parts.hpp"
#include "support/harness.hpp"

using platform::engine::Object;
using platform::engine::Vec3;
using platform::render::ParticleEmitter;

namespace {

struct FieldEffects : ::testing::Test {
    test_support::Harness h;
    netstop::MissionOne* match = nullptr;
    netstop::PlayerController* keeper = nullptr;
    netstop::goalController* goal = nullptr;

    void SetUp() override {
        h.fixture(screens::build_field, "field");
        h.frames(1);
        match = h.find("MissionOne")->get<netstop::MissionOne>();
        keeper = match->player->ComponentBehaviour();
        goal = match->goal->ComponentBehaviour();
    }
    // find_any also reaches hidden objects, which h.find does not, so a note's place can still be
    // read after it has gone from view.
    const ParticleEmitter& burst(const char* name) const { return *h.engine.find_any(name)->get<ParticleEmitter>(); }
    float note_y(const char* name) const { return h.engine.find_any(name)->get<platform::ui::LayoutRect>()->position.y; }
};

}  // namespace

TEST_F(FieldEffects, ASaveBurstsAtTheGlovesAndNotesTheTwoSecondsBesideTheClock) {
    keeper->collectedObjects = keeper->totalCollectedObjects = 1;
    h.frames(1);
    EXPECT_FALSE(burst("Defesa_Particulas").particles().empty());
    EXPECT_TRUE(burst("Moeda_Particulas").particles().empty());
    EXPECT_EQ(h.text("Tempo_Ganho"), "+2 s");
    EXPECT_FALSE(h.find("Tempo_Perdido"));
    const float home = note_y("Tempo_Ganho");
    h.seconds(0.5);
    // Canvas y grows downwards, so a smaller y is higher.
    EXPECT_LT(note_y("Tempo_Ganho"), home) << "it floats up";
    // A second save restarts the note from its own place.
    keeper->collectedObjects = keeper->totalCollectedObjects = 2;
    // After two frames the new note may already have risen a little, hence a tolerance of 2
    // instead of equality.
    h.frames(2);
    EXPECT_NEAR(note_y("Tempo_Ganho"), home, 2.0f);
    h.seconds(1.0);
    EXPECT_FALSE(h.find("Tempo_Ganho"));
    EXPECT_EQ(note_y("Tempo_Ganho"), home);

    keeper->coins = 1;
    h.frames(1);
    EXPECT_FALSE(burst("Moeda_Particulas").particles().empty());
}

TEST_F(FieldEffects, AGoalShakesThePictureOnlyAndNotesTheLostSecond) {
    auto& camera = *platform::render::Camera::main(h.engine);
    const Vec3 at = camera.object().placement.position;
    // A fixed screen point mapped to the world before the shake; the same point must give the same
    // result while the picture moves.
    const auto aim = camera.screen_to_world({500.0f, 1000.0f});
    goal->goals = 1;
    h.frames(1);
    EXPECT_EQ(h.text("Tempo_Perdido"), "\u22121 s");
    bool shook = false;
    for (int frame = 0; frame < 10; ++frame) {
        h.frames(1);
        // One non-zero offset in ten frames is enough, since a shake may pass through zero, but
        // the placement and the aim must hold in each frame.
        shook = shook || camera.view.position != Vec3{};
        EXPECT_EQ(camera.object().placement.position, at);
        EXPECT_EQ(camera.screen_to_world({500.0f, 1000.0f}), aim) << "the aim never trembles";
    }
    EXPECT_TRUE(shook);
    h.seconds(0.5);
    EXPECT_EQ(camera.view.position, Vec3{});
}

TEST_F(FieldEffects, TheEndCardRisesIntoItsPlace) {
    Object& card = *h.engine.find_any("Cartão_Final");
    h.seconds(0.1);  // past the kick-off's count: the card rises in game time
    match->forfeit();
    h.frames(2);
    // Taken on the way up: a larger y here than at rest shows that the card comes from below.
    const float rising = platform::ui::canvas_rect(card).y;
    h.seconds(1.0);
    const platform::ui::Rect end = platform::ui::canvas_rect(card);
    EXPECT_GT(rising, end.y);
    EXPECT_EQ(end, (platform::ui::Rect{80.0f, 320.0f, 560.0f, 640.0f}));
}

TEST(FieldEffectsTurning, ANoteFloatingWhileTheWindowTurnsComesToRestBesideTheClockOnTheNewCanvas) {
    using platform::engine::Orientation;
    test_support::Harness h;
    h.engine.register_screen("field", screens::build_field, platform::engine::Layouts::portrait_and_landscape);
    h.load("field");
    h.frames(1);
    auto* match = h.find("MissionOne")->get<netstop::MissionOne>();
    auto* keeper = match->player->ComponentBehaviour();
    keeper->collectedObjects = keeper->totalCollectedObjects = 1;
    h.frames(2);
    ASSERT_TRUE(h.find("Tempo_Ganho")) << "floating";
    // The turn comes while the note is in the air, so a resting place kept from portrait would
    // leave it wrong on the new canvas.
    h.engine.set_orientation(Orientation::landscape);
    h.seconds(1.5);
    EXPECT_FALSE(h.find("Tempo_Ganho"));
    // Taking the expected place from the landscape layout keeps the test valid when the layout's
    // numbers change.
    const platform::ui::Rect lying = screens::field::hud_layout(Orientation::landscape).gain_note;
    EXPECT_EQ(platform::ui::canvas_rect(*h.engine.find_any("Tempo_Ganho")), lying);
    // And the next note floats from there.
    keeper->collectedObjects = keeper->totalCollectedObjects = 2;
    h.frames(2);
    const platform::ui::Rect floating = platform::ui::canvas_rect(*h.find("Tempo_Ganho"));
    EXPECT_EQ(floating.x, lying.x);
    EXPECT_LT(floating.y, lying.y);
}
