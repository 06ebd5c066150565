// The real match screen: the opponent's strength sets the pace, most shots go for the goal,
// and a resume by click leaves the keeper where it stood.
#include <gtest/gtest.h>

#include <cstdio>

#include "career/career_start.hpp"
#include "match/mission_one.hpp"
#include "match/team_strength.hpp"
#include "platform/render/camera.hpp"
#include "screens/field_screen.hpp"
#include "state/keys.hpp"
#include "state/team_names.hpp"
#include "support/harness.hpp"

namespace {

using platform::engine::Object;

// The returned reference points into the harness's engine, so it must not be used after that
// harness is gone. The lookups are not checked: a screen without "MissionOne" would crash here.
netstop::MissionOne& field(test_support::Harness& h) {
    h.fixture(screens::build_field, "field");
    h.frames(1);
    return *h.find("MissionOne")->get<netstop::MissionOne>();
}

/// Frames until the kick-off's count is over and play runs.
void past_the_count(test_support::Harness& h, const netstop::MissionOne& match) {
    // Gives up after 600 frames without failing, so a count that never ends shows up only in the
    // caller's later checks. The extra frame lets play run once after the hold is released.
    for (int frame = 0; frame < 600 && match.held(); ++frame) h.frames(1);
    h.frames(1);
}

}  // namespace

TEST(FieldMatch, TheOpponentsStrengthSetsThePaceTheMatchStartsAt) {
    struct Case {
        int team;
        int rounds_played;
        int opponent;
    };
    // Team 0 meets team 13 in round 1 and team 12 in round 2; team 13 meets team 0 first.
    for (const Case& c : {Case{0, 0, 13}, Case{0, 1, 12}, Case{13, 0, 0}, Case{3, 0, 10}}) {
        SCOPED_TRACE(testing::Message() << "team " << c.team << " after " << c.rounds_played << " rounds");
        test_support::Harness h;
        career::start_career(h.store, c.team, state::default_team_names[static_cast<std::size_t>(c.team)]);
        // The rounds already played are written straight into the store, and they decide who comes
        // next: for Case{0, 1, 12} only round 1 is written, and the opponent moves from team 13 to
        // team 12.
        for (int round = 1; round <= c.rounds_played; ++round) h.store.set_int(state::keys::composed(state::keys::ronda, round), 2);
        netstop::MissionOne& match = field(h);
        // The expected pace is worked out with the match's own functions, so this checks that the
        // right opponent is picked and passed on, not the pace values themselves.
        EXPECT_EQ(match.startPace, netstop::starting_pace(netstop::team_strength(c.opponent)));
        EXPECT_EQ(match.timeRange, match.paces[static_cast<std::size_t>(match.startPace)].interval);
    }
}

TEST(FieldMatch, MostShotsGoForTheGoalAndAFewWideAsFeints) {
    // No keeper in the way: every shot on target is a goal. The share is printed.
    for (const int step : {0, 8, 12}) {
        SCOPED_TRACE(step);
        int shots = 0, goals = 0;
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            test_support::Harness h(seed);
            netstop::MissionOne& match = field(h);
            match.startPace = step;
            match.gameDuration = 600.0f;
            match.player->object()->set_active(false);
            std::vector<bool> was(match.objectGamePool.size(), false);
            // 2400 frames are 40 s at 60 frames a second; a match that ends sooner stops the loop.
            for (int frame = 0; frame < 60 * 40 && !match.missionEnd; ++frame) {
                h.frames(1);
                for (std::size_t b = 0; b < was.size(); ++b) {
                    const bool now = match.objectGamePool[b]->active();
                    // A shot is counted when a ball turns from inactive to active. Pool balls are
                    // used again, so counting active balls would count one flight many times.
                    shots += now && !was[b] ? 1 : 0;
                    was[b] = now;
                }
            }
            // Balls still in the air are neither goals nor misses yet. With 50 launched and 2
            // flying, the share is taken over 48; keeping them in would make it too low.
            shots -= [&] {
                int flying = 0;
                for (const Object* ball : match.objectGamePool) flying += ball->active() ? 1 : 0;
                return flying;
            }();
            goals += match.goal->goals();
        }
        const double share = static_cast<double>(goals) / shots;
        std::printf("pace step %2d: %d of %d shots on target (%.0f%%)\n", step, goals, shots, 100.0 * share);
        // The share is pooled over eight seeds, so one unusual match weighs little: of 200 shots,
        // 150 to 190 must be goals.
        EXPECT_GE(share, 0.75);
        EXPECT_LE(share, 0.95) << "a few feints";
    }
}

TEST(FieldMatch, ResumingByClickLeavesTheKeeperWhereItStood) {
    test_support::Harness h;
    netstop::MissionOne& match = field(h);
    past_the_count(h, match);
    const auto* camera = platform::render::Camera::main(h.engine);
    Object& keeper = *match.player->object();
    // Converts a world x at the keeper's own height into a screen point, so the test does not
    // depend on the size of the window.
    const auto at = [&](float x) { return camera->world_to_screen({x, keeper.world_position().y, 0.0f}); };
    const auto left = at(-2.0f);
    h.pointer(left.x, left.y);
    h.frames(2);
    // Shows that the pointer does steer before the pause; without this, a keeper that never moves
    // could pass the check after the resume.
    ASSERT_NEAR(keeper.world_position().x, -2.0f, 0.01f);

    h.key("Escape");  // pauses
    h.frames(1);
    h.tap("Continuar_Pausa");  // the pointer goes to the button, in the middle
    past_the_count(h, match);
    // Half a second of running play gives the keeper time to follow the button's position, if the
    // click had counted as steering.
    h.frames(30);
    EXPECT_NEAR(keeper.world_position().x, -2.0f, 0.01f) << "the click on Resume is no steer";

    const auto right = at(1.5f);
    h.pointer(right.x, right.y);
    h.frames(2);
    EXPECT_NEAR(keeper.world_position().x, 1.5f, 0.01f) << "the pointer steers again once it moves";
}
