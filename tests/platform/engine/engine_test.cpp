/*
 * Drives the engine through a test harness and compares the hooks, look-ups and placements it
 * yields with expected values. Several tests build a small screen through the harness's fixture,
 * run frames and read a journal: a vector of "object.hook" lines that a Recorder component fills
 * through a borrowed pointer. The vector is declared before the harness so that it still exists
 * when the engine's end calls hooks. Clearing it between steps separates the lines of one action
 * from those before. Other tests read names, tags and placements straight from the objects, and
 * the last exercises the random generator without an engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "support/harness.hpp"

using namespace platform::engine;
using test_support::Harness;

namespace {

// Counts the hooks it receives, in order, into a shared journal.
struct Recorder final : Behaviour {
    explicit Recorder(std::vector<std::string>* journal_) : journal(journal_) {}
    std::vector<std::string>* journal;
    void note(const char* hook) { journal->push_back(object().name() + "." + hook); }
    void on_create() override { note("create"); }
    void on_activate() override { note("activate"); }
    void on_deactivate() override { note("deactivate"); }
    void on_start() override { note("start"); }
    void on_frame() override { note("frame"); }
    void on_physics_step() override { note("physics"); }
    void on_gui() override { note("gui"); }
    void on_destroy() override { note("destroy"); }
    // The cast throws std::bad_any_cast on another type, so a message that reaches a Recorder must
    // carry a std::string; a bare literal would be stored as const char* and fail.
    void on_message(std::string_view message, const std::any& argument) override {
        journal->push_back(object().name() + ".message:" + std::string(message) + ":" + std::any_cast<std::string>(argument));
    }
};

// Drops the physics steps, which do not come every 1/60 s frame.
std::vector<std::string> without_physics(std::vector<std::string> journal) {
    // Works on its own copy, so the caller's journal keeps its physics lines. A step needs 0.02 s
    // and a 1/60 s frame is shorter, so whether a given frame has one depends on the time left
    // over from earlier frames.
    std::erase_if(journal, [](const std::string& line) { return line.ends_with(".physics"); });
    return journal;
}

struct Ticker final : Behaviour {
    int frames = 0;
    void on_frame() override { ++frames; }
};

}  // namespace

TEST(Engine, HooksRunInFrameOrder) {
    std::vector<std::string> journal;  // outlives the engine, whose end still calls hooks
    Harness h;
    h.fixture([&](Screen& s) { s.add("a").add<Recorder>(&journal); });
    // Creation and activation happen while the screen comes up; the start hook waits for the first
    // frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "a.activate"}));
    journal.clear();
    h.engine.frame(0.02);  // exactly one physics step
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "a.physics", "a.frame", "a.gui"}));
    journal.clear();
    h.engine.frame(0.01);  // not enough game time for a step
    EXPECT_EQ(journal, (std::vector<std::string>{"a.frame", "a.gui"}));
}

TEST(Engine, PhysicsStepsAtAFixedFiftyPerGameSecond) {
    std::vector<std::string> journal;  // outlives the engine, whose end still calls hooks
    Harness h;
    h.fixture([&](Screen& s) { s.add("a").add<Recorder>(&journal); });
    h.seconds(1.0);
    EXPECT_EQ(std::ranges::count(journal, std::string("a.physics")), 50);
    journal.clear();
    h.engine.set_time_scale(0.0f);
    h.frames(60);
    EXPECT_EQ(std::ranges::count(journal, std::string("a.physics")), 0);
}

TEST(Engine, ActivationHooksFollowTheHierarchy) {
    std::vector<std::string> journal;  // outlives the engine, whose end still calls hooks
    Harness h;
    h.fixture([&](Screen& s) {
        Object& parent = s.add("parent");
        parent.add<Recorder>(&journal);
        Object& child = parent.add_child("child");
        child.add<Recorder>(&journal);
        child.set_active(false);  // created only once it is first active
    });
    Object& parent = *h.find("parent");
    Object& child = *parent.child("child");
    EXPECT_EQ(journal, (std::vector<std::string>{"parent.create", "parent.activate"}));
    journal.clear();
    child.set_active(true);
    // Hiding the parent takes the child down with it, parent first, yet leaves the child's own
    // flag on.
    parent.set_active(false);
    EXPECT_FALSE(child.active());
    EXPECT_TRUE(child.active_self());
    EXPECT_EQ(journal, (std::vector<std::string>{"child.create", "child.activate", "parent.deactivate", "child.deactivate"}));
}

TEST(Engine, LookUpFindsActiveObjectsOnlyInHierarchyOrder) {
    Harness h;
    h.fixture([](Screen& s) {
        s.add("hidden").set_active(false);
        Object& box = s.add("box");
        // Found first because its parent "box" stands before the top-level "twin" and the search
        // goes down into children before it moves on; a search level by level would return
        // "second".
        box.add_child("twin").set_tag("first");
        s.add("twin").set_tag("second");
        box.add_child("inside_hidden").set_active(false);
    });
    EXPECT_EQ(h.find("hidden"), nullptr);
    EXPECT_NE(h.engine.find_any("hidden"), nullptr);
    EXPECT_EQ(h.find("inside_hidden"), nullptr);
    ASSERT_NE(h.find("twin"), nullptr);
    EXPECT_EQ(h.find("twin")->tag(), "first");
    EXPECT_EQ(h.engine.find_all_with_tag("second").size(), 1u);
}

TEST(Engine, ALoadEndsTheOldScreenAndSurvivorsKeepRunning) {
    std::vector<std::string> journal;  // outlives the engine, whose end still calls hooks
    Harness h;
    bool routine_ended = false;
    h.engine.register_screen("other", [](Screen& s) { s.add("b"); });
    h.fixture([&](Screen& s) {
        s.add("a").add<Recorder>(&journal);
        s.add("keeper").add<Ticker>();
    });
    // Its destructor runs when the routine's coroutine frame is destroyed, which tells a routine
    // that was ended from one that is merely not resumed any more.
    struct Flag {
        bool* ended;
        ~Flag() { *ended = true; }
    };
    auto& recorder = *h.find("a")->get<Recorder>();
    // The pointer goes in as a parameter because parameters are copied into the coroutine frame. A
    // capture would belong to the lambda object, a temporary gone at the end of this statement
    // while the routine runs on.
    recorder.start_routine([](bool* ended) -> Routine {
        Flag flag{ended};
        for (;;) co_await next_frame();
    }(&routine_ended));
    Object& keeper = *h.find("keeper");
    keeper.keep_across_loads();
    h.frames(1);
    journal.clear();

    // Accepts the request and leaves the current screen in place: "a" still gets its frame and gui
    // hooks before it is deactivated and destroyed.
    ASSERT_TRUE(h.engine.load_screen("other"));
    h.frames(1);  // applied at the end of the frame
    EXPECT_EQ(h.engine.screen()->name(), "other");
    EXPECT_EQ(without_physics(journal), (std::vector<std::string>{"a.frame", "a.gui", "a.deactivate", "a.destroy"}));
    EXPECT_TRUE(routine_ended);
    EXPECT_EQ(h.find("a"), nullptr);
    ASSERT_EQ(h.find("keeper"), &keeper);
    const int before = keeper.get<Ticker>()->frames;
    h.frames(3);
    EXPECT_EQ(keeper.get<Ticker>()->frames, before + 3);
}

TEST(Engine, RefusesScreensNotInTheBuild) {
    Harness h;
    h.engine.register_screen("only", [](Screen&) {});
    EXPECT_FALSE(h.engine.load_screen("missing"));
    // One screen is registered, so 0 is the only valid index and 1 is refused just as an unknown
    // name is.
    EXPECT_FALSE(h.engine.load_screen(1));
    EXPECT_EQ(h.engine.load_screen_async("missing"), nullptr);
    EXPECT_TRUE(h.log.contains(platform::log::Level::error, "Screen \"missing\" is not in the build"));
    EXPECT_TRUE(h.engine.load_screen(0));
}

TEST(Engine, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    Harness h;
    h.engine.register_screen("start", [](Screen& s) { s.add("old"); });
    h.engine.register_screen("target", [](Screen& s) { s.add("new"); });
    h.load("start");
    auto load = h.engine.load_screen_async("target");
    // Cleared before a frame runs, so that the load cannot go through to activation. Once it is
    // allowed again, a single frame completes the swap.
    load->allow_activation = false;
    EXPECT_LT(load->progress(), 0.9f);
    h.frames(3);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->done());
    EXPECT_NE(h.find("old"), nullptr);
    load->allow_activation = true;
    h.frames(1);
    EXPECT_TRUE(load->done());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(h.find("old"), nullptr);
    EXPECT_NE(h.find("new"), nullptr);
}

TEST(Engine, TemplatesMakeNamedCopiesThatWakeWhenComplete) {
    std::vector<std::string> journal;  // outlives the engine, whose end still calls hooks
    Harness h;
    const Template* ball = nullptr;
    h.fixture([&](Screen& s) {
        ball = &s.add_template("qvk_ball", Placement{.position = {1, 2, 0}}, [&](Object& o) {
            o.add<Recorder>(&journal);
            o.add_child("shadow");
        });
    });
    // Without a placement of its own the copy takes the template's, (1, 2, 0); the next call gives
    // a position and a turn instead.
    Object& a = h.engine.instantiate(*ball);
    Object& b = h.engine.instantiate(*ball, {5, 6, 0}, 90.0f);
    EXPECT_EQ(a.name(), "qvk_ball(Clone)");
    EXPECT_EQ(a.world_position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(b.world_position(), (Vec3{5, 6, 0}));
    EXPECT_NE(b.child("shadow"), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"qvk_ball(Clone).create", "qvk_ball(Clone).activate",
                                                 "qvk_ball(Clone).create", "qvk_ball(Clone).activate"}));
    // Both copies share a name, so the look-up still succeeds with "b" on its way out. The frame
    // after it removes "b" and uses up the start hook of "a", which would otherwise show in the
    // journal checked below.
    b.destroy();
    EXPECT_NE(h.find("qvk_ball(Clone)"), nullptr);
    h.frames(1);
    journal.clear();
    a.destroy();
    h.frames(1);
    EXPECT_EQ(without_physics(journal), (std::vector<std::string>{"qvk_ball(Clone).frame", "qvk_ball(Clone).gui",
                                                 "qvk_ball(Clone).deactivate", "qvk_ball(Clone).destroy"}));
    EXPECT_EQ(h.find("qvk_ball(Clone)"), nullptr);
}

TEST(Engine, WorldPlacementFollowsTheParent) {
    Harness h;
    auto& screen = h.fixture([](Screen& s) {
        Object& parent = s.add("parent");
        parent.placement = {.position = {10, 0, 0}, .rotation = 90.0f, .scale = {2, 2, 1}};
        // The child's (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees to (0, 2, 0) and
        // moved by (10, 0, 0), giving (10, 2, 0) in the world.
        parent.add_child("child").placement.position = {1, 0, 0};
    });
    Object& child = *screen.find("parent")->child("child");
    const Vec3 p = child.world_position();
    EXPECT_NEAR(p.x, 10.0f, 1e-5);
    EXPECT_NEAR(p.y, 2.0f, 1e-5);
    // Has to undo the parent's placement to find the local position: the offset (-10, 0, 0) from
    // the parent, turned back 90 degrees, is (0, 10, 0), and divided by the scale (0, 5, 0).
    child.set_world_position({0, 0, 0});
    EXPECT_NEAR(child.world_position().x, 0.0f, 1e-5);
    EXPECT_NEAR(child.world_position().y, 0.0f, 1e-5);
}

TEST(Engine, PlacingInTheWorldGoesThroughEveryParentAndReadsBackAsTheWorldPlacement) {
    // Chains of turned, scaled, moved parents, one deeper than the levels composed in one pass.
    for (const int depth : {0, 3, 11}) {
        SCOPED_TRACE(depth);
        Harness h;
        Object* leaf = nullptr;
        h.fixture([&](Screen& s) {
            leaf = &s.add("level0");
            for (int i = 1; i <= depth; ++i) {
                // Set before stepping down, so the objects above the leaf are moved, turned and
                // scaled while the leaf keeps its default placement. At depth 0 the loop does not
                // run and the leaf is "level0" itself.
                leaf->placement = {.position = {1.0f, 0.5f, 0.0f}, .rotation = 30.0f, .scale = {1.5f, 0.8f, 1.0f}};
                leaf = &leaf->add_child("level" + std::to_string(i));
            }
        });
        // The world placement is each level's placement under the one above, from the top down.
        Placement expected = h.find("level0")->placement;
        std::vector<const Object*> chain;
        // Climbs from the leaf and stops short of "level0", which `expected` already holds and
        // whose parent is the root. At depth 3 the chain is levels 3, 2, 1, read backwards below
        // to go from the top down.
        for (const Object* o = leaf; o->parent() && o->parent()->parent(); o = o->parent()) chain.push_back(o);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const Vec3 local = (*it)->placement.position;
            const float r = expected.rotation * std::numbers::pi_v<float> / 180.0f;
            // Scale comes before the turn and the turn before the shift; in another order the
            // position would differ, since the scale is not the same in x and y.
            const Vec3 scaled{local.x * expected.scale.x, local.y * expected.scale.y, local.z * expected.scale.z};
            expected.position = expected.position + Vec3{scaled.x * std::cos(r) - scaled.y * std::sin(r),
                                                         scaled.x * std::sin(r) + scaled.y * std::cos(r), scaled.z};
            expected.rotation += (*it)->placement.rotation;
            const Vec3 own = (*it)->placement.scale;
            // Scales multiply axis by axis whatever the turn between levels: three parents at 1.5
            // and 0.8 give 3.375 and 0.512.
            expected.scale = {expected.scale.x * own.x, expected.scale.y * own.y, expected.scale.z * own.z};
        }
        const Placement before = leaf->world_placement();
        EXPECT_NEAR(before.position.x, expected.position.x, 1e-4f);
        EXPECT_NEAR(before.position.y, expected.position.y, 1e-4f);
        EXPECT_NEAR(before.rotation, expected.rotation, 1e-4f);

        const Placement placed = leaf->place_in_world({-2.0f, 7.0f, 0.5f}, 45.0f);
        const Placement after = leaf->world_placement();
        EXPECT_NEAR(after.position.x, -2.0f, 1e-4f);
        EXPECT_NEAR(after.position.y, 7.0f, 1e-4f);
        EXPECT_NEAR(after.position.z, 0.5f, 1e-6f);
        EXPECT_NEAR(after.rotation, 45.0f, 1e-4f);
        // What it gives back is what the world placement reads, to the last bit: a body that
        // compares the two sees no move.
        EXPECT_EQ(placed.position, after.position);
        EXPECT_EQ(placed.rotation, after.rotation);
        EXPECT_EQ(placed.scale, after.scale);
    }
}

TEST(Engine, MessagesReachTheActiveObjectByName) {
    std::vector<std::string> journal;  // outlives the engine, whose end still calls hooks
    Harness h;
    h.fixture([&](Screen& s) {
        s.add("target").add<Recorder>(&journal);
        s.add("asleep").add<Recorder>(&journal);
        s.find_any("asleep")->set_active(false);
    });
    journal.clear();
    EXPECT_TRUE(h.engine.send_message("target", "OnTouchBegan", std::any(std::string("hit"))));
    EXPECT_FALSE(h.engine.send_message("asleep", "OnTouchBegan", std::any(std::string("hit"))));
    EXPECT_FALSE(h.engine.send_message("nobody", "OnTouchBegan"));
    EXPECT_EQ(journal, (std::vector<std::string>{"target.message:OnTouchBegan:hit"}));
}

namespace {
struct TallyBase : Component {};
struct Tally final : TallyBase {
    int count = 0;
};
struct Other final : Component {};
}  // namespace

TEST(Engine, AComponentLookUpSeesComponentsAddedAfterItAndBaseTypes) {
    Harness h;
    Object* made = nullptr;
    h.fixture([&](Screen& s) { made = &s.root().add_child("holder"); });
    Object& o = *made;
    // These misses come first on purpose: a look-up that remembers "none" has to forget it once a
    // matching component is added.
    EXPECT_EQ(o.get<Tally>(), nullptr);
    EXPECT_EQ(o.get<TallyBase>(), nullptr);
    Other& other = o.add<Other>();
    EXPECT_EQ(o.get<Tally>(), nullptr) << "asked again after a component of another type came";
    EXPECT_EQ(o.get<Other>(), &other);
    Tally& tally = o.add<Tally>();
    EXPECT_EQ(o.get<Tally>(), &tally) << "a type that had none finds the one added since";
    EXPECT_EQ(o.get<TallyBase>(), &tally) << "found through its base type";
    o.add<Tally>();
    EXPECT_EQ(o.get<Tally>(), &tally) << "the first of its type, as before";
    EXPECT_EQ(o.get_all<TallyBase>().size(), 2u);
}

TEST(Random, RangesAndSeeding) {
    Random a(42);
    Random b(42);
    bool saw_low = false;
    bool saw_high = false;
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is left out, which leaves 21 values, 5 to 25. In 2000 draws both ends
        // are all but certain to turn up, and the two flags check that they did.
        const int n = a.range(5, 26);
        ASSERT_EQ(n, b.range(5, 26));
        ASSERT_GE(n, 5);
        ASSERT_LT(n, 26);
        saw_low |= n == 5;
        saw_high |= n == 25;
        const float f = a.range(1.0f, 2.0f);
        // Drawn from `b` and thrown away to keep the two generators in step; without it the
        // integers compared on the next round would come from different points of the sequence.
        b.range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
        ASSERT_LE(a.inside_unit_sphere().length(), 1.0f);
        b.inside_unit_sphere();
    }
    EXPECT_TRUE(saw_low && saw_high);
    // With equal bounds the range is empty, and the bound itself comes back.
    EXPECT_EQ(a.range(3, 3), 3);
}
