/*
 * Runs coroutine routines on a Runner in a test harness and checks when each one resumes, stops
 * and is destroyed. A routine appends to its Runner's trace, and the test steps the engine by
 * frames or seconds and compares that trace. Code before the first wait runs inside start_routine;
 * later code needs the harness to advance. The counts rest on 60 frames to a real second, as 600
 * frames are ten seconds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "support/harness.hpp"

using namespace platform::engine;
using test_support::Harness;

namespace {

// Records what its routines did, so a test can read the whole chain at once.
struct Runner final : Behaviour {
    std::vector<std::string> trace;
};

// Marks when a routine's frame is destroyed (its locals' destructors run).
struct Flag {
    // Points outside the coroutine frame, so the test can still read the result once the frame is
    // gone.
    bool* ended;
    // Runs for every Flag destroyed, so the routines build theirs in place; a temporary copy would
    // report the end too early.
    ~Flag() { *ended = true; }
};

// The Runner lives in the harness's screen and not with the caller, so the reference is for use
// only while h exists.
Runner& runner_on(Harness& h, std::string name = "runner") {
    auto& screen = h.fixture([name](Screen& s) { s.add(name).add<Runner>(); });
    return *screen.find(name)->get<Runner>();
}

// The tag is taken by value because a coroutine copies its parameters into its frame. A reference
// to the caller's temporary string would dangle after the first wait. The Runner is a reference
// and must outlive the routine.
Routine waits_seconds(Runner& r, double s, std::string tag) {
    r.trace.push_back(tag + ":start");
    co_await wait_seconds(s);
    r.trace.push_back(tag + ":done");
}

}  // namespace

TEST(Routine, RunsAtOnceUpToTheFirstWait) {
    Harness h;
    Runner& r = runner_on(h);
    r.start_routine(waits_seconds(r, 1.0, "a"));
    EXPECT_EQ(r.trace, (std::vector<std::string>{"a:start"}));
}

TEST(Routine, WaitSecondsCountsGameTimeAndFreezesAtTimeScaleZero) {
    Harness h;
    Runner& r = runner_on(h);
    r.start_routine(waits_seconds(r, 1.0, "a"));
    h.seconds(0.95);
    EXPECT_EQ(r.trace.size(), 1u);
    h.engine.set_time_scale(0.0f);
    h.frames(600);  // ten real seconds, no game time
    EXPECT_EQ(r.trace.size(), 1u);
    h.engine.set_time_scale(1.0f);
    // Game time is now 0.95 + 0.1 = 1.05 s. The 600 frozen frames added nothing, or the routine
    // would have ended during them.
    h.seconds(0.1);  // crossing 1.0 s of game time
    EXPECT_EQ(r.trace.back(), "a:done");
}

TEST(Routine, RealtimeNextFrameAndEndOfFrameWaits) {
    Harness h;
    Runner& r = runner_on(h);
    h.engine.set_time_scale(0.0f);
    // The lambda captures nothing and takes its state as parameters. Captures would live in the
    // closure, which is destroyed at the end of this statement while the coroutine is still
    // waiting.
    r.start_routine([](Runner& r) -> Routine {
        co_await wait_realtime(0.5);
        r.trace.push_back("real");
        co_await next_frame();
        r.trace.push_back("next");
        co_await end_of_frame();
        r.trace.push_back("end");
    }(r));
    // 29 frames are about 0.483 s, just short of the 0.5 s wait; the thirtieth reaches it even
    // though game time stands still.
    h.frames(29);
    EXPECT_TRUE(r.trace.empty());
    h.frames(1);
    EXPECT_EQ(r.trace, (std::vector<std::string>{"real"}));
    h.frames(1);
    EXPECT_EQ(r.trace, (std::vector<std::string>{"real", "next", "end"}));  // end of that same frame
}

TEST(Routine, DeactivatingTheObjectEndsItAndDestroysItsFrame) {
    Harness h;
    Runner& r = runner_on(h);
    bool ended = false;
    r.start_routine([](Runner& r, bool* ended) -> Routine {
        Flag flag{ended};
        for (;;) {
            r.trace.push_back("tick");
            co_await next_frame();
        }
    }(r, &ended));
    h.frames(2);
    r.object().set_active(false);
    // Checked before another frame runs, so the frame must be destroyed within set_active(false)
    // itself.
    EXPECT_TRUE(ended);
    r.object().set_active(true);
    h.frames(3);
    EXPECT_EQ(r.trace.size(), 3u);  // once at start, once per frame before deactivation
}

// A running coroutine can't be destroyed from within its own body, only once it is suspended. So
// "after" is still recorded, the frame goes away at or after the next wait, and "never" is not
// reached.
TEST(Routine, AnObjectCanEndItsOwnRoutineFromInsideIt) {
    Harness h;
    Runner& r = runner_on(h);
    bool ended = false;
    r.start_routine([](Runner& r, bool* ended) -> Routine {
        Flag flag{ended};
        co_await next_frame();
        r.object().set_active(false);
        r.trace.push_back("after");  // the body goes on until its next wait
        co_await next_frame();
        r.trace.push_back("never");
    }(r, &ended));
    h.frames(3);
    EXPECT_TRUE(ended);
    EXPECT_EQ(r.trace, (std::vector<std::string>{"after"}));
}

TEST(Routine, TwoRoutinesOnOneObjectBothRun) {
    Harness h;
    Runner& r = runner_on(h);
    r.start_routine(waits_seconds(r, 0.5, "a"));
    r.start_routine(waits_seconds(r, 0.25, "b"));
    // The waits overlap: 0.6 s covers both 0.25 and 0.5, but would not cover their sum of 0.75.
    // The shorter wait ends first although it was started second.
    h.seconds(0.6);
    EXPECT_EQ(r.trace, (std::vector<std::string>{"a:start", "b:start", "b:done", "a:done"}));
}

TEST(Routine, AnEscapingExceptionIsLoggedAndEndsThatRoutineOnly) {
    Harness h;
    Runner& r = runner_on(h);
    r.start_routine([](Runner& r) -> Routine {
        co_await next_frame();
        r.trace.push_back("throwing");
        throw std::runtime_error("boom");
    }(r));
    // Started after the throwing routine, yet first in the trace, because that one waits a frame
    // before it records anything. Its 0.1 s wait is still pending when the exception escapes.
    r.start_routine(waits_seconds(r, 0.1, "other"));
    h.seconds(0.2);
    EXPECT_EQ(r.trace, (std::vector<std::string>{"other:start", "throwing", "other:done"}));
    EXPECT_TRUE(h.log.contains_fragment(platform::log::Level::error, "boom"));
}

TEST(Routine, AwaitingANestedRoutineRunsItToItsEnd) {
    Harness h;
    Runner& r = runner_on(h);
    r.start_routine([](Runner& r) -> Routine {
        r.trace.push_back("outer");
        co_await waits_seconds(r, 0.2, "inner");
        r.trace.push_back("outer:after");
    }(r));
    // The nested routine has already reached its own wait before start_routine returns, with no
    // frame in between.
    EXPECT_EQ(r.trace, (std::vector<std::string>{"outer", "inner:start"}));
    h.seconds(0.25);
    EXPECT_EQ(r.trace, (std::vector<std::string>{"outer", "inner:start", "inner:done", "outer:after"}));
}

TEST(Routine, WaitsForAnOperation) {
    struct Manual final : Operation {
        bool finished = false;
        bool done() const override { return finished; }
    };
    Harness h;
    Runner& r = runner_on(h);
    auto op = std::make_shared<Manual>();
    // The shared pointer is passed by value, so the coroutine's frame holds a share of the
    // operation while it waits.
    r.start_routine([](Runner& r, std::shared_ptr<Manual> op) -> Routine {
        co_await op;
        r.trace.push_back("done");
    }(r, op));
    h.frames(5);
    EXPECT_TRUE(r.trace.empty());
    op->finished = true;
    h.frames(1);
    EXPECT_EQ(r.trace, (std::vector<std::string>{"done"}));
}

TEST(Routine, DoesNotStartOnAnInactiveObject) {
    Harness h;
    Runner& r = runner_on(h);
    r.object().set_active(false);
    // The call creates the coroutine, but the empty trace shows that no part of its body ran. An
    // id of 0 means that nothing was started.
    EXPECT_EQ(r.start_routine(waits_seconds(r, 1.0, "a")), 0u);
    EXPECT_TRUE(r.trace.empty());
}
