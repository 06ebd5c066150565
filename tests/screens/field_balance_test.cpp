// The match's balance over seeded headless matches: a keeper who never leaves the centre
// loses clearly, the computer's keeper wins some and loses some, a keeper who follows every
// ball wins. The figures go to the test's output, so a change of balance shows its numbers.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>

#include "app/autoplay_keeper.hpp"
#include "match/match_names.hpp"
#include "match/mission_one.hpp"
#include "platform/physics/body.hpp"
#include "platform/render/camera.hpp"
#include "screens/field_screen.hpp"
#include "support/harness.hpp"

namespace {

using platform::engine::Engine;
using platform::engine::Object;

struct Outcome {
    int saves = 0;
    int goals = 0;
    int coins = 0;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

using Keeper = std::function<void(Engine&)>;

/// One whole match of "field" (or its plain twin) on seed `seed`, the keeper steered each frame.
Outcome play(std::uint32_t seed, const Keeper& keeper, void (*build)(platform::engine::Screen&) = screens::build_field) {
    test_support::Harness h(seed);
    h.fixture(build, "field");
    auto* match = h.find("MissionOne")->get<netstop::MissionOne>();
    // The limit is 36000 frames, ten minutes at 60 frames a second, so a match that never ends
    // fails the check below instead of hanging the test.
    for (int frame = 0; frame < 60 * 600 && !match->missionEnd; ++frame) {
        // Steering comes before the frame, so the frame runs with the pointer just queued.
        keeper(h.engine);
        h.frames(1);
    }
    EXPECT_TRUE(match->missionEnd) << "seed " << seed << ": the match never ended";
    return {match->Defesas, match->GolosSofridos, match->Coins};
}

// Aims at world x on the keeper's own height, converted to the screen coordinates a real pointer
// would have. Without a main camera or a keeper it queues nothing.
void point_at(Engine& engine, float x) {
    const auto* camera = platform::render::Camera::main(engine);
    const auto keepers = engine.find_all_with_tag("Player");
    if (!camera || keepers.empty()) return;
    engine.service<platform::input::Input>().queue_pointer(camera->world_to_screen({x, keepers.front()->world_position().y, 0.0f}));
}

void stands_still(Engine& engine) { point_at(engine, 0.0f); }

/// Always where the next ball will cross the keeper's line, as its flight is now.
void follows_every_ball(Engine& engine) {
    const auto keepers = engine.find_all_with_tag("Player");
    if (keepers.empty()) return;
    const float line = keepers.front()->world_position().y;
    std::vector<Object*> objects;
    engine.collect_objects(objects);
    // The largest float lets the first ball that qualifies win the comparison. If none does, x
    // stays 0 and the keeper is sent back to the centre.
    float soonest = std::numeric_limits<float>::max();
    float x = 0.0f;
    for (const Object* object : objects) {
        const auto* body = object->get<platform::physics::Body>();
        if (!netstop::is_ball(*object) || !body) continue;
        const auto v = body->velocity();
        const auto p = object->world_position();
        // Balls that rise, move level or are already below the line are not going to cross it.
        // Skipping v.y >= 0 also keeps zero out of the division below.
        if (v.y >= 0.0f || p.y < line) continue;
        // A straight-line estimate, redone each frame as the velocity changes: from p = (1, 6)
        // with v = (0.5, -3) and the line at 0, t is 2 and x is 2.
        const float t = (p.y - line) / -v.y;
        if (t < soonest) {
            soonest = t;
            x = p.x + v.x * t;
        }
    }
    point_at(engine, x);
}

struct Tally {
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int saves = 0;
    int goals = 0;
};

// Takes a maker of keepers, not a keeper, so that each match starts with a new one. Each call
// plays seeds 1 to `matches`, so the tallies of different keepers compare over the same seeds.
Tally over_seeds(int matches, const std::function<Keeper()>& keeper) {
    Tally tally;
    for (int seed = 1; seed <= matches; ++seed) {
        const Outcome o = play(static_cast<std::uint32_t>(seed), keeper());
        (o.saves > o.goals ? tally.wins : o.saves < o.goals ? tally.losses : tally.draws) += 1;
        tally.saves += o.saves;
        tally.goals += o.goals;
    }
    return tally;
}

constexpr int matches = 50;

}  // namespace

TEST(FieldBalance, StandingStillLosesTheComputerKeeperWinsSomeFollowingEveryBallWins) {
    const Tally still = over_seeds(matches, [] { return Keeper(stands_still); });
    const Tally computer = over_seeds(matches, [] {
        // std::function may copy what it holds; through the shared pointer such copies still steer
        // one keeper object for the whole match.
        return Keeper([keeper = std::make_shared<app::AutoplayKeeper>()](Engine& engine) { keeper->steer(engine); });
    });
    const Tally tracker = over_seeds(matches, [] { return Keeper(follows_every_ball); });
    for (const auto& [name, t] : {std::pair{"still", still}, std::pair{"autoplay", computer}, std::pair{"tracker", tracker}}) {
        std::printf("%-9s wins %2d  draws %2d  losses %2d  of %d  (saves %.1f, goals %.1f a match)\n", name, t.wins, t.draws, t.losses,
                    matches, static_cast<double>(t.saves) / matches, static_cast<double>(t.goals) / matches);
    }
    // With 50 matches the integer limits come to at most 5 wins for standing still, and 15 to 40
    // for the computer's keeper.
    EXPECT_LE(still.wins, matches / 10);
    EXPECT_GE(computer.wins, matches * 3 / 10);
    EXPECT_LE(computer.wins, matches * 8 / 10);
    EXPECT_GT(tracker.wins, computer.wins);
}

TEST(FieldBalance, EffectsCountTheSameAsAPlainMatch) {
    for (const std::uint32_t seed : {3u, 11u}) {
        SCOPED_TRACE(seed);
        auto keeper = [] {
            return Keeper([k = std::make_shared<app::AutoplayKeeper>()](Engine& engine) { k->steer(engine); });
        };
        const Outcome worn = play(seed, keeper(), screens::build_field);
        const Outcome plain = play(seed, keeper(), screens::build_field_without_effects);
        EXPECT_EQ(worn, plain);
        // Two matches in which nothing happened would compare equal too; this rules them out.
        EXPECT_GT(worn.saves + worn.goals, 0) << "a match with shots in it";
    }
}
