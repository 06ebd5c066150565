// The engine's kept lists of active objects, their behaviours and components against a walk of
// the tree, through every kind of change; and the frame loop that runs from them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "support/harness.hpp"

using namespace platform::engine;
using test_support::Harness;

namespace {

// Carries no data: it exists so that the engine's list of components of one type can be set
// against the tree.
struct Marker final : Component {};

// Active objects in hierarchy order, found the slow way: the current screen, then the persistent root.
void walk(const Object& node, std::vector<Object*>& out) {
    // The node handed in is not added itself, so the two root objects stay out of the result. A
    // child goes in before its own children, which gives parent-first order.
    for (const auto& child : node.children()) {
        // Skipping here skips the subtree too: a child whose own flag is still on does not count
        // while its parent is hidden.
        if (!child->active()) continue;
        out.push_back(child.get());
        walk(*child, out);
    }
}

std::vector<Object*> walked(Engine& engine) {
    std::vector<Object*> out;
    // Without a current screen the persistent objects alone make up the result.
    if (engine.screen()) walk(engine.screen()->root(), out);
    walk(engine.persistent().root(), out);
    return out;
}

std::vector<std::string> names(const std::vector<Object*>& objects) {
    std::vector<std::string> out;
    for (const Object* o : objects) out.push_back(o->name());
    return out;
}

std::vector<std::string> marked(Engine& engine) {
    std::vector<std::string> out;
    for (const Marker* m : engine.active_components<Marker>()) out.push_back(m->object().name());
    return out;
}

std::vector<std::string> marked_by_walk(Engine& engine) {
    std::vector<std::string> out;
    for (const Object* o : walked(engine)) {
        if (o->get<Marker>()) out.push_back(o->name());
    }
    return out;
}

// The kept lists against the tree: objects and components in walk order, each ranked by its place.
void expect_lists_of_the_tree(Engine& engine, const char* after) {
    SCOPED_TRACE(std::string("after ") + after);
    EXPECT_EQ(names(engine.active_objects()), names(walked(engine)));
    EXPECT_EQ(marked(engine), marked_by_walk(engine));
    const auto& listed = engine.active_objects();
    // Ranks count from 0 across the screen and the persistent root together: once "next" is
    // loaded, "n1", "b" and "b1" must have ranks 0, 1 and 2.
    for (std::size_t i = 0; i < listed.size(); ++i) EXPECT_EQ(listed[i]->hierarchy_rank(), i);
}

// Notes its hooks, by object name, into a shared journal.
struct Journal final : Behaviour {
    // Borrows the vector, which must outlive the component; the tests declare it ahead of their
    // Harness so that it is destroyed later.
    explicit Journal(std::vector<std::string>* lines_) : lines(lines_) {}
    std::vector<std::string>* lines;
    void note(const char* hook) { lines->push_back(object().name() + "." + hook); }
    void on_start() override { note("start"); }
    void on_frame() override { note("frame"); }
    void on_gui() override { note("gui"); }
};

}  // namespace

TEST(ActiveLists, StayThoseOfTheTreeThroughEveryChange) {
    Harness h;
    h.engine.register_screen("next", [](Screen& s) { s.add("n1").add<Marker>(); });
    Object* a = nullptr;
    Object* b = nullptr;
    Object* c = nullptr;
    h.fixture([&](Screen& s) {
        a = &s.add("a");
        a->add<Marker>();
        b = &a->add_child("b");
        c = &s.add("c");
        c->add_child("c1").add<Marker>();
    });
    const Template& copy = h.engine.screen()->add_template("t", {}, [](Object& o) { o.add<Marker>(); });

    // The changes build on one another, so their order matters: each lambda works on the tree the
    // earlier ones left. For instance "b" is hidden while "a" already is, so showing "a" must
    // bring back "a" without "b".
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a child added", [&] { b->add_child("b1"); }},
        {"a component added", [&] { b->add<Marker>(); }},
        {"a parent hidden", [&] { a->set_active(false); }},
        {"a child hidden under a hidden parent", [&] { b->set_active(false); }},
        {"the parent shown again", [&] { a->set_active(true); }},
        {"the child shown again", [&] { b->set_active(true); }},
        {"an object moved under another", [&] { a->set_parent(*c); }},
        {"a copy made under an object", [&] { h.engine.instantiate(copy, c); }},
        {"a copy made at the top", [&] { h.engine.instantiate(copy); }},
        {"an object kept across loads", [&] { b->keep_across_loads(); }},
        {"an object destroyed, then a frame", [&] {
             // "a" was moved under "c" and goes with it, while "b", kept across loads by the step
             // before, is out of that subtree and can still be used below. The frame is needed
             // because destroying takes effect at its end.
             c->destroy();
             h.frames(1);
         }},
        {"another screen loaded", [&] {
             // Loading only queues the screen; applying it by hand swaps it in without running a
             // frame, so the lists are checked straight after the swap.
             h.engine.load_screen("next");
             h.engine.apply_pending_loads();
         }},
        {"a kept object hidden", [&] { b->set_active(false); }},
    };
    for (const auto& [change, apply] : changes) {
        apply();
        expect_lists_of_the_tree(h.engine, change);
    }
    EXPECT_EQ(names(h.engine.active_objects()), (std::vector<std::string>{"n1"})) << "the kept object hides its child too";
}

TEST(ActiveLists, ChangesDuringAFrameTakePartFromTheDrawingOn) {
    std::vector<std::string> lines;  // outlives the engine
    Harness h;
    Object* hidden = nullptr;
    Object* doomed = nullptr;
    struct Changer final : Behaviour {
        std::function<void()> change;
        void on_frame() override {
            // Takes the function out and leaves the member empty before calling it, so the change
            // happens in one frame and not again in those after.
            if (change) std::exchange(change, nullptr)();
        }
    };
    Changer* changer = nullptr;
    h.fixture([&](Screen& s) {
        changer = &s.add("changer").add<Changer>();
        hidden = &s.add("hidden");
        hidden->add<Journal>(&lines);
        doomed = &s.add("doomed");
        doomed->add<Journal>(&lines);
    });
    h.frames(1);
    lines.clear();
    changer->change = [&] {
        hidden->set_active(false);
        doomed->destroy();
        // A child of the changer stands before "doomed" in the hierarchy, which is why "made.gui"
        // is expected ahead of "doomed.gui".
        changer->object().add_child("made").add<Journal>(&lines);
    };
    h.frames(1);
    // The changer runs first: the hidden object misses its frame; the doomed one lives to the
    // frame's end; the new one (the changer's child) is drawn at once and starts on the next frame.
    EXPECT_EQ(lines, (std::vector<std::string>{"doomed.frame", "made.gui", "doomed.gui"}));
    lines.clear();
    h.frames(1);
    EXPECT_EQ(lines, (std::vector<std::string>{"made.start", "made.frame", "made.gui"}));
    EXPECT_EQ(names(h.engine.active_objects()), (std::vector<std::string>{"changer", "made"}));
}

TEST(ActiveLists, HooksDeclaredOutOfReachOrInheritedAreStillCalled) {
    int frames = 0;
    int steps = 0;
    // The override is private, so it can be reached through the base's virtual but not named from
    // outside the class; the engine must still call it.
    struct Private final : Behaviour {
        explicit Private(int* count_) : count(count_) {}
        int* count;

    private:
        void on_frame() override { ++*count; }
    };
    struct Stepper : Behaviour {
        explicit Stepper(int* count_) : count(count_) {}
        int* count;
        void on_physics_step() override { ++*count; }
    };
    struct Inherits final : Stepper {
        using Stepper::Stepper;
    };
    Harness h;
    h.fixture([&](Screen& s) {
        s.add("private").add<Private>(&frames);
        s.add("inherits").add<Inherits>(&steps);
    });
    h.engine.frame(0.02);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(steps, 1);
}

TEST(ActiveLists, RoutinesResumeInHierarchyOrderWhateverOrderTheyStarted) {
    std::vector<std::string> lines;
    struct Ticks final : Behaviour {
        explicit Ticks(std::vector<std::string>* lines_) : lines(lines_) {}
        std::vector<std::string>* lines;
        // Waits before it writes, so starting the routine records nothing and each later
        // resumption adds one name.
        Routine tick() {
            while (true) {
                co_await next_frame();
                lines->push_back(object().name());
            }
        }
    };
    Harness h;
    Object* first = nullptr;
    Object* second = nullptr;
    Object* later = nullptr;
    h.fixture([&](Screen& s) {
        first = &s.add("first");
        second = &s.add("second");
        later = &s.add("later");
    });
    // Components are added and routines started with "second" ahead of "first", the reverse of the
    // hierarchy, so resuming in starting order would fail the check below.
    auto& ticks_second = second->add<Ticks>(&lines);
    auto& ticks_first = first->add<Ticks>(&lines);
    ticks_second.start_routine(ticks_second.tick());
    ticks_first.start_routine(ticks_first.tick());
    h.frames(1);
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "second"}));

    lines.clear();
    first->set_parent(*later);  // now after "second"
    h.frames(1);
    EXPECT_EQ(lines, (std::vector<std::string>{"second", "first"}));

    lines.clear();
    second->set_active(false);  // its routine ends with it
    // Shown again before the next frame, the object is active but its ended routine does not come
    // back, hence no "second" line below.
    second->set_active(true);
    first->destroy();
    h.frames(1);
    EXPECT_EQ(lines, (std::vector<std::string>{"first"})) << "the doomed object runs to the end of its frame";
    lines.clear();
    h.frames(2);
    EXPECT_TRUE(lines.empty());
}

TEST(ActiveLists, APooledObjectTurningOnOrOffKeepsHierarchyOrderForObjectsAndHooks) {
    std::vector<std::string> lines;  // outlives the engine
    Harness h;
    Object* pool = nullptr;
    std::vector<Object*> pieces;
    Object* kept = nullptr;
    h.fixture([&](Screen& s) {
        s.add("first").add<Journal>(&lines);
        pool = &s.add("pool");
        // Each piece has a journaled child, so turning a piece on or off moves two neighbouring
        // entries in or out of the lists at once, and both must land between those of the
        // siblings.
        for (const char* name : {"p0", "p1", "p2", "p3"}) {
            Object& piece = pool->add_child(name);
            piece.add<Journal>(&lines);
            piece.add<Marker>();
            piece.add_child(std::string(name) + "_child").add<Journal>(&lines);
            pieces.push_back(&piece);
        }
        s.add("last").add<Journal>(&lines);
    });
    kept = &h.engine.screen()->add("kept");
    kept->add<Journal>(&lines);
    kept->keep_across_loads();
    h.frames(1);

    // The frame hooks in the order they ran, against the journaled objects of a walk.
    auto hook_order = [&] {
        // Drops what was noted before, then runs one whole frame; the start and gui lines are
        // filtered out because the frame hook alone is being ordered.
        lines.clear();
        h.frames(1);
        std::vector<std::string> frames;
        for (const std::string& line : lines) {
            // The suffix ".frame" has six characters, so "p0_child.frame", fourteen long, is cut
            // to the eight of "p0_child".
            if (line.ends_with(".frame")) frames.push_back(line.substr(0, line.size() - 6));
        }
        return frames;
    };
    auto walked_order = [&] {
        std::vector<std::string> out;
        for (const Object* o : walked(h.engine)) {
            if (o->get<Journal>()) out.push_back(o->name());
        }
        return out;
    };
    // The steps are cumulative and end with the full tree active again. Pieces go off and on at
    // the front, middle and end of the row, and also under a hidden pool.
    const std::vector<std::pair<const char*, std::function<void()>>> toggles = {
        {"a middle piece off", [&] { pieces[1]->set_active(false); }},
        {"the first piece off", [&] { pieces[0]->set_active(false); }},
        {"the middle piece on between its siblings", [&] { pieces[1]->set_active(true); }},
        {"the last piece off", [&] { pieces[3]->set_active(false); }},
        {"the first piece on before its siblings", [&] { pieces[0]->set_active(true); }},
        {"the last piece on after its siblings", [&] { pieces[3]->set_active(true); }},
        {"a piece's child off", [&] { pieces[2]->child("p2_child")->set_active(false); }},
        {"the pool off", [&] { pool->set_active(false); }},
        {"a piece off under the hidden pool", [&] { pieces[2]->set_active(false); }},
        {"the pool on", [&] { pool->set_active(true); }},
        {"the kept object off", [&] { kept->set_active(false); }},
        {"the kept object on", [&] { kept->set_active(true); }},
        {"two pieces off at once", [&] {
             pieces[0]->set_active(false);
             pieces[3]->set_active(false);
         }},
        {"both on again and the child", [&] {
             // The last piece comes on before the first, against the hierarchy, so a list kept in
             // order of activation would fail. "p2" was hidden under the pool and its child on its
             // own earlier, so each needs its own call.
             pieces[3]->set_active(true);
             pieces[0]->set_active(true);
             pieces[2]->set_active(true);
             pieces[2]->child("p2_child")->set_active(true);
         }},
    };
    for (const auto& [toggle, apply] : toggles) {
        apply();
        expect_lists_of_the_tree(h.engine, toggle);
        // The frame run here changes no object's state, so it does not matter which of the two
        // arguments is evaluated first.
        EXPECT_EQ(hook_order(), walked_order()) << "after " << toggle;
    }
    EXPECT_EQ(walked_order(), (std::vector<std::string>{"first", "p0", "p0_child", "p1", "p1_child", "p2", "p2_child", "p3",
                                                        "p3_child", "last", "kept"}));
}

TEST(ActiveLists, AnObjectHiddenInAScreenBuiltAsideLeavesTheListsAlone) {
    // A builder that looks the running game up (the lists drawn up) and then hides one of its
    // own objects: a copy laid out aside is dropped with that object, and the lists must not go
    // looking for it.
    Harness h;
    h.engine.register_screen("panel", [&h](Screen& s) {
        s.add("title");
        Object& hint = s.add("hint");
        EXPECT_TRUE(h.engine.find_all_with_tag("Player").empty());
        hint.set_active(false);
    });
    h.fixture([](Screen& s) { s.add("here"); });
    ASSERT_EQ(names(h.engine.active_objects()), (std::vector<std::string>{"here"}));
    // The result is only compared with null, so the copy is dropped before the lists are checked
    // against the tree.
    EXPECT_NE(h.engine.build_laid_out("panel", Orientation::landscape), nullptr);
    expect_lists_of_the_tree(h.engine, "a copy laid out aside and dropped");
    EXPECT_EQ(names(h.engine.active_objects()), (std::vector<std::string>{"here"}));
}
