// The match's balance over seeded headless matches of the real "field", at every strength of
// opponent: a keeper who never leaves the middle loses, the computer's keeper wins most
// against the weakest and fewer against the strongest, a keeper who follows every ball wins
// against all, and the goals of a match grow with the level it reaches. The figures go to the
// test's output (PARADOR_BALANCE_MATCHES sets how many matches each figure takes), so a
// change of balance shows its numbers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>

#include "app/autoplay_keeper.hpp"
#include "match/match_names.hpp"
#include "match/mission_one.hpp"
#include "match/team_strength.hpp"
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
    int level = 1;
    bool ended = false;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

using Keeper = std::function<void(Engine&)>;
using MakeKeeper = std::function<Keeper()>;

/// A keeper who saves nearly everything gains 2 s a save faster than the clock runs: the
/// match goes on for ever. Such a match is judged by its score after this much play.
constexpr double horizon = 240.0;

/// One match of "field" (or its plain twin) on seed `seed` against an opponent of `strength`,
/// the keeper steered each frame, until it ends or `horizon` seconds of play have passed.
Outcome play(std::uint32_t seed, int strength, const Keeper& keeper, void (*build)(platform::engine::Screen&) = screens::build_field) {
    test_support::Harness h(seed);
    h.fixture(build, "field");
    auto* match = h.find("MissionOne")->get<netstop::MissionOne>();
    match->startPace = netstop::starting_pace(strength);
    while (!match->missionEnd && h.engine.time().game_time < horizon) {
        keeper(h.engine);
        h.frames(1);
    }
    return {match->Defesas, match->GolosSofridos, match->Coins, match->level, match->missionEnd};
}

void point_at(Engine& engine, float x) {
    const auto* camera = platform::render::Camera::main(engine);
    const auto keepers = engine.find_all_with_tag("Player");
    if (!camera || keepers.empty()) return;
    engine.service<platform::input::Input>().queue_pointer(camera->world_to_screen({x, keepers.front()->world_position().y, 0.0f}));
}

Keeper stands_still() {
    return [](Engine& engine) { point_at(engine, 0.0f); };
}

/// Always where the next ball will cross the keeper's line, as its flight is now.
Keeper follows_every_ball() {
    return [](Engine& engine) {
        const auto keepers = engine.find_all_with_tag("Player");
        if (keepers.empty()) return;
        const float line = keepers.front()->world_position().y;
        std::vector<Object*> objects;
        engine.collect_objects(objects);
        float soonest = std::numeric_limits<float>::max();
        float x = 0.0f;
        for (const Object* object : objects) {
            const auto* body = object->get<platform::physics::Body>();
            if (!netstop::is_ball(*object) || !body) continue;
            const auto v = body->velocity();
            const auto p = object->world_position();
            if (v.y >= 0.0f || p.y < line) continue;
            const float t = (p.y - line) / -v.y;
            if (t < soonest) {
                soonest = t;
                x = p.x + v.x * t;
            }
        }
        point_at(engine, x);
    };
}

Keeper computer() {
    return [keeper = std::make_shared<app::AutoplayKeeper>()](Engine& engine) { keeper->steer(engine); };
}

struct Tally {
    int matches = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int ended = 0;
    int saves = 0;
    int goals = 0;
    int levels = 0;
    std::vector<Outcome> outcomes;
};

Tally over_seeds(int matches, int strength, const MakeKeeper& keeper) {
    Tally tally;
    for (int seed = 1; seed <= matches; ++seed) {
        const Outcome o = play(static_cast<std::uint32_t>(seed), strength, keeper());
        (o.saves > o.goals ? tally.wins : o.saves < o.goals ? tally.losses : tally.draws) += 1;
        tally.matches += 1;
        tally.ended += o.ended ? 1 : 0;
        tally.saves += o.saves;
        tally.goals += o.goals;
        tally.levels += o.level;
        tally.outcomes.push_back(o);
    }
    return tally;
}

/// Matches per figure: a few by default, more when asked for.
int matches_per_figure(int fallback) {
    const char* asked = std::getenv("PARADOR_BALANCE_MATCHES");
    const int n = asked ? std::atoi(asked) : 0;
    return n > 0 ? n : fallback;
}

void print(const char* keeper, int strength, const Tally& t) {
    const double n = t.matches;
    std::printf("%-8s strength %d  wins %3d  draws %3d  losses %3d  of %3d  ended %3d  saves %6.1f  goals %5.1f  level %4.1f\n",
                keeper, strength, t.wins, t.draws, t.losses, t.matches, t.ended, t.saves / n, t.goals / n, t.levels / n);
}

}  // namespace

TEST(MatchBalance, AStillKeeperLosesNineInTenAtEveryStrength) {
    const int n = matches_per_figure(4);
    for (int strength = netstop::weakest; strength <= netstop::strongest; ++strength) {
        SCOPED_TRACE(strength);
        const Tally t = over_seeds(n, strength, stands_still);
        print("still", strength, t);
        EXPECT_EQ(t.ended, t.matches);
        EXPECT_GE(t.losses * 10, t.matches * 9);
    }
}

TEST(MatchBalance, TheComputerKeeperWinsMostAgainstTheWeakestAndFewerAgainstTheStrongest) {
    const int n = matches_per_figure(8);
    const Tally weakest = over_seeds(n, netstop::weakest, computer);
    const Tally strongest = over_seeds(n, netstop::strongest, computer);
    print("computer", netstop::weakest, weakest);
    print("computer", netstop::strongest, strongest);
    EXPECT_EQ(weakest.ended + strongest.ended, 2 * n);
    EXPECT_GT(weakest.wins * 2, n);
    EXPECT_LT(strongest.wins, weakest.wins);
}

TEST(MatchBalance, AKeeperWhoFollowsEveryBallWinsAtEveryStrength) {
    const int n = matches_per_figure(2);
    for (int strength = netstop::weakest; strength <= netstop::strongest; ++strength) {
        SCOPED_TRACE(strength);
        const Tally t = over_seeds(n, strength, follows_every_ball);
        print("tracker", strength, t);
        EXPECT_EQ(t.wins, t.matches);
    }
}

TEST(MatchBalance, TheGoalsOfAMatchGrowWithTheLevelItReaches) {
    // The computer's keeper against a middling opponent: matches that climb higher concede more.
    const int n = matches_per_figure(12);
    const Tally t = over_seeds(n, 3, computer);
    double low_goals = 0, high_goals = 0;
    int low = 0, high = 0;
    int median_level = 0;
    {
        std::vector<int> levels;
        for (const Outcome& o : t.outcomes) levels.push_back(o.level);
        std::nth_element(levels.begin(), levels.begin() + static_cast<long>(levels.size() / 2), levels.end());
        median_level = levels[levels.size() / 2];
    }
    for (const Outcome& o : t.outcomes) {
        (o.level >= median_level ? high_goals : low_goals) += o.goals;
        (o.level >= median_level ? high : low) += 1;
    }
    std::printf("level below %d: %d matches, %.1f goals; level %d and up: %d matches, %.1f goals\n", median_level, low,
                low ? low_goals / low : 0.0, median_level, high, high ? high_goals / high : 0.0);
    ASSERT_GT(low, 0);
    ASSERT_GT(high, 0);
    EXPECT_GT(high_goals / high, low_goals / low);
}

TEST(MatchBalance, EffectsCountTheSameAsAPlainMatch) {
    for (const std::uint32_t seed : {3u, 11u}) {
        SCOPED_TRACE(seed);
        const Outcome worn = play(seed, 3, computer(), screens::build_field);
        const Outcome plain = play(seed, 3, computer(), screens::build_field_without_effects);
        EXPECT_EQ(worn, plain);
        EXPECT_GT(worn.saves + worn.goals, 0) << "a match with shots in it";
    }
}
