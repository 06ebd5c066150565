// The match's balance over seeded headless matches of the real "field", at every strength of
// opponent: a keeper who never leaves the middle loses, the computer's keeper wins most
// against the weakest and fewer against the strongest, a keeper who follows every ball wins
// against all, and the goals of a match grow with the level it reaches. The figures go to the
// test's output (PARADOR_BALANCE_MATCHES sets how many matches each figure takes), so a
// change of balance shows its numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>

#include "app/autoplay_keeper.hpp"
#include "match/match_names.hpp"
#include "match/mission_one.hpp"
#include "match/team_strength.hpp"
#include "platform/engine/canvas.hpp"
#include "platform/physics/body.hpp"
#include "platform/render/camera.hpp"
#include "screens/field_screen.hpp"
#include "support/harness.hpp"

namespace {

using platform::engine::Engine;
using platform::engine::Object;

/// Saves and goals conceded while the match played one level.
struct AtLevel {
    int saves = 0;
    int goals = 0;
    friend bool operator==(const AtLevel&, const AtLevel&) = default;
};

struct Outcome {
    int saves = 0;
    int goals = 0;
    int coins = 0;
    int level = 1;
    bool ended = false;
    std::vector<AtLevel> levels;  ///< from level 1
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

using Keeper = std::function<void(Engine&)>;
using MakeKeeper = std::function<Keeper()>;

/// A keeper who saves nearly everything gains 2 s a save faster than the clock runs: the
/// match goes on for ever. Such a match is judged by its score after this much play.
constexpr double horizon = 240.0;

/// The canvas a match is played on: the orientation it starts in, and the game times at which
/// the window turns the other way.
struct Canvas {
    platform::engine::Orientation start = platform::engine::Orientation::portrait;
    std::vector<double> turns;
};

/// One match of "field" (or its plain twin) on seed `seed` against an opponent of `strength`,
/// the keeper steered each frame, until it ends or `horizon` seconds of play have passed.
Outcome play(std::uint32_t seed, int strength, const Keeper& keeper, void (*build)(platform::engine::Screen&) = screens::build_field,
             const Canvas& canvas = {}) {
    test_support::Harness h(seed);
    h.engine.set_orientation(canvas.start);
    h.engine.register_screen("field", build, platform::engine::Layouts::portrait_and_landscape);
    h.load("field");
    std::size_t turned = 0;
    auto* match = h.find("MissionOne")->get<netstop::MissionOne>();
    match->startPace = netstop::starting_pace(strength);
    Outcome o;
    AtLevel before;  // the score when the level under way began
    const auto note_level = [&] {
        if (static_cast<int>(o.levels.size()) < match->level) {
            if (!o.levels.empty()) o.levels.back() = {match->Defesas - before.saves, match->GolosSofridos - before.goals};
            before = {match->Defesas, match->GolosSofridos};
            o.levels.emplace_back();
        }
    };
    while (!match->missionEnd && h.engine.time().game_time < horizon) {
        if (turned < canvas.turns.size() && h.engine.time().game_time >= canvas.turns[turned]) {
            ++turned;
            const bool standing = h.engine.orientation() == platform::engine::Orientation::portrait;
            h.engine.set_orientation(standing ? platform::engine::Orientation::landscape : platform::engine::Orientation::portrait);
        }
        keeper(h.engine);
        h.frames(1);
        note_level();
    }
    o.levels.back() = {match->Defesas - before.saves, match->GolosSofridos - before.goals};
    o.saves = match->Defesas;
    o.goals = match->GolosSofridos;
    o.coins = match->Coins;
    o.level = match->level;
    o.ended = match->missionEnd;
    return o;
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

/// Always where the next ball will cross the keeper's line, as its flight is now; it stays with
/// a ball until the ball is past the keeper and the net behind it, which takes a caught ball out.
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
            if (v.y >= 0.0f || p.y < line - 1.0f) continue;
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

/// `n` matches of `keeper` against each strength, weakest first; each tally printed.
std::vector<Tally> at_every_strength(const char* name, int n, const MakeKeeper& keeper) {
    std::vector<Tally> tallies;
    for (int strength = netstop::weakest; strength <= netstop::strongest; ++strength) {
        tallies.push_back(over_seeds(n, strength, keeper));
        print(name, strength, tallies.back());
    }
    return tallies;
}

}  // namespace

TEST(MatchBalance, AStillKeeperLosesNineInTenAtEveryStrength) {
    for (const Tally& t : at_every_strength("still", matches_per_figure(4), stands_still)) {
        EXPECT_EQ(t.ended, t.matches);
        EXPECT_GE(t.losses * 10, t.matches * 9);
    }
}

TEST(MatchBalance, TheComputerKeeperWinsMostAgainstTheWeakestAndFewerAgainstTheStrongest) {
    const int n = matches_per_figure(6);
    const std::vector<Tally> by_strength = at_every_strength("computer", n, computer);
    for (const Tally& t : by_strength) EXPECT_EQ(t.ended, n);
    const Tally& weakest = by_strength.front();
    const Tally& strongest = by_strength.back();
    EXPECT_GT(weakest.wins * 2, n);
    EXPECT_LT(strongest.wins, weakest.wins);
}

TEST(MatchBalance, AKeeperWhoFollowsEveryBallWinsAtEveryStrength) {
    for (const Tally& t : at_every_strength("tracker", matches_per_figure(2), follows_every_ball)) EXPECT_EQ(t.wins, t.matches);
}

TEST(MatchBalance, TheGoalsOfAMatchGrowWithTheLevelItReaches) {
    // The computer's keeper at every strength. Each level plays a step of pace further: the
    // further the step, the larger the share of the shots that beat the keeper; and at each
    // strength the matches that climb higher concede more goals.
    const int n = matches_per_figure(4);
    std::vector<AtLevel> at_step;
    for (int strength = netstop::weakest; strength <= netstop::strongest; ++strength) {
        std::vector<std::pair<int, int>> by_reach;  // matches and goals, by the level reached
        for (const Outcome& o : over_seeds(n, strength, computer).outcomes) {
            const std::size_t first = static_cast<std::size_t>(netstop::starting_pace(strength));
            if (at_step.size() < first + o.levels.size()) at_step.resize(first + o.levels.size());
            for (std::size_t l = 0; l < o.levels.size(); ++l) {
                at_step[first + l].saves += o.levels[l].saves;
                at_step[first + l].goals += o.levels[l].goals;
            }
            if (by_reach.size() < o.levels.size()) by_reach.resize(o.levels.size());
            by_reach[o.levels.size() - 1].first += 1;
            by_reach[o.levels.size() - 1].second += o.goals;
        }
        std::printf("strength %d, goals a match by the level reached:", strength);
        for (std::size_t l = 0; l < by_reach.size(); ++l) {
            if (by_reach[l].first) std::printf("  Lv %zu: %.1f (%d)", l + 1, static_cast<double>(by_reach[l].second) / by_reach[l].first, by_reach[l].first);
        }
        std::printf("\n");
    }
    const auto conceded = [&](std::size_t step) {
        const AtLevel& a = at_step[step];
        return static_cast<double>(a.goals) / std::max(1, a.saves + a.goals);
    };
    for (std::size_t step = 0; step < at_step.size(); ++step) {
        std::printf("pace step %2zu: %4d saves, %4d goals, %3.0f%% of them conceded\n", step, at_step[step].saves, at_step[step].goals,
                    100.0 * conceded(step));
    }
    ASSERT_GE(at_step.size(), 9u);
    EXPECT_LT(conceded(0), conceded(4));
    EXPECT_LT(conceded(4), conceded(8));
}

TEST(MatchBalance, TheCanvasNeverChangesAMatch) {
    using platform::engine::Orientation;
    for (const std::uint32_t seed : {3u, 11u}) {
        SCOPED_TRACE(seed);
        const Outcome standing = play(seed, 3, computer());
        const Outcome lying = play(seed, 3, computer(), screens::build_field, {Orientation::landscape, {}});
        const Outcome turned = play(seed, 3, computer(), screens::build_field, {Orientation::portrait, {4.0, 9.5, 15.0}});
        EXPECT_EQ(lying, standing) << "the same shots, catches and result on the landscape canvas";
        EXPECT_EQ(turned, standing) << "a window turned during play neither restarts the match nor changes it";
        EXPECT_GT(standing.saves + standing.goals, 0) << "a match with shots in it";
    }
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
