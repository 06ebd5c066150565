/*
 * Tests the generic state machine template with states that either record their hooks or run code
 * given by the test. Transitions are registered on the states, the states are added to the
 * machine, and PerformTransition asks the current state for a target, runs its leave hook,
 * switches, and runs the new state's enter hook. Misuse is reported as an error line in the log
 * captured by the Harness, so tests that read the log need one alive. The later tests change the
 * machine from inside its own hooks and watch, through weak pointers, how long the states live.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/fsm.hpp"
#include "support/harness.hpp"

using platform::log::Level;

namespace {

// None comes first and so has the value 0, which the templates take as the null value unless a
// state is told otherwise.
enum class Move { None, SawPlayer, LostPlayer, Tired };
enum class Mode { None, Patrol, Chase, Rest };

std::string to_string(Move m) {
    static const char* const names[] = {"None", "SawPlayer", "LostPlayer", "Tired"};
    // The names are picked by enumerator value without a range check, so they must keep the enum's
    // order. A value past the last enumerator, like the modes from 100 up used further down, must
    // not be turned into text.
    return names[static_cast<int>(m)];
}
std::string to_string(Mode m) {
    static const char* const names[] = {"None", "Patrol", "Chase", "Rest"};
    return names[static_cast<int>(m)];
}

/// A state that records its hooks in a shared diary.
class Recorded final : public game_core::State<Move, Mode> {
public:
    // The state keeps a reference to the diary, so the vector has to outlive it. stateID belongs
    // to the base class and can only be set in the constructor's body.
    Recorded(Mode id, std::vector<std::string>& diary) : diary_(diary) { stateID = id; }
    void DoBeforeEntering() override { diary_.push_back("enter " + to_string(stateID)); }
    void DoBeforeLeaving() override { diary_.push_back("leave " + to_string(stateID)); }
    void Reason() override {}
    void Act() override {}
    // Opens the base class's lookup to the tests, which use it to see that a refused change left
    // the transition table alone.
    Mode target(Move m) const { return GetOutputState(m); }

private:
    std::vector<std::string>& diary_;
};

// Two states ready for use, with patrol as the current one. The order of the members matters: h
// comes first so that the log is captured from the start, and diary stands before the states,
// which bind to it as they are built.
struct Machine {
    test_support::Harness h;  // the captured log
    std::vector<std::string> diary;
    game_core::FSMSys<Move, Mode> fsm;
    std::shared_ptr<Recorded> patrol = std::make_shared<Recorded>(Mode::Patrol, diary);
    std::shared_ptr<Recorded> chase = std::make_shared<Recorded>(Mode::Chase, diary);

    Machine() {
        patrol->AddTransition(Move::SawPlayer, Mode::Chase);
        patrol->AddTransition(Move::Tired, Mode::Rest);  // a state never added
        chase->AddTransition(Move::LostPlayer, Mode::Patrol);
        chase->AddTransition(Move::SawPlayer, Mode::Chase);  // to itself
        // The first state added becomes the current one without its enter hook running, which is
        // why the diary is still empty after this setup.
        fsm.AddState(patrol);
        fsm.AddState(chase);
        // Drops whatever the setup logged, so the tests can count lines from zero.
        h.log.clear();
    }
};

}  // namespace

TEST(StateMachine, EachMisuseWritesItsOwnLineAndChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(Machine&)> misuse;
        const char* line;
    };
    // Each row holds a function and not a finished call, because it must act on a new machine. The
    // lines are compared whole, spacing included, so rewording a message in the framework means
    // changing it here too.
    const std::vector<Case> cases = {
        {"null transition added", [](Machine& m) { m.patrol->AddTransition(Move::None, Mode::Chase); },
         "FSMState ERROR: NullTransition is not allowed for a real transition"},
        {"null id as a target", [](Machine& m) { m.patrol->AddTransition(Move::LostPlayer, Mode::None); },
         "FSMState ERROR: NullStateID is not allowed for a real ID"},
        {"transition added twice", [](Machine& m) { m.patrol->AddTransition(Move::SawPlayer, Mode::Patrol); },
         "FSMState ERROR: State Patrol already has transition SawPlayerImpossible to assign to another state"},
        {"null transition deleted", [](Machine& m) { m.patrol->DeleteTransition(Move::None); },
         "FSMState ERROR: NullTransition is not allowed"},
        {"unknown transition deleted", [](Machine& m) { m.patrol->DeleteTransition(Move::LostPlayer); },
         "FSMState ERROR: Transition LostPlayer passed to Patrol was not on the state's transition list"},
        {"empty state added", [](Machine& m) { m.fsm.AddState(nullptr); }, "FSM ERROR: Null reference is not allowed"},
        {"state added twice", [](Machine& m) { m.fsm.AddState(std::make_shared<Recorded>(Mode::Chase, m.diary)); },
         "FSM ERROR: Impossible to add state Chase because state has already been added"},
        {"null state deleted", [](Machine& m) { m.fsm.DeleteState(Mode::None); },
         "FSM ERROR: NullStateID is not allowed for a real state"},
        {"unknown state deleted", [](Machine& m) { m.fsm.DeleteState(Mode::Rest); },
         "FSM ERROR: Impossible to delete state Rest. It was not on the list of states"},
        {"null transition performed", [](Machine& m) { m.fsm.PerformTransition(Move::None); },
         "FSM ERROR: NullTransition is not allowed for a real transition"},
        {"transition the state lacks", [](Machine& m) { m.fsm.PerformTransition(Move::LostPlayer); },
         "FSM ERROR: State Patrol does not have a target state  for transition LostPlayer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Machine m;
        c.misuse(m);
        // Exactly one line: a misuse that was reported twice, or that went on after its report and
        // hit a second error, would fail here.
        ASSERT_EQ(m.h.log.lines().size(), 1u);
        EXPECT_EQ(m.h.log.lines().front().level, Level::error);
        EXPECT_EQ(m.h.log.lines().front().text, c.line);
        EXPECT_EQ(m.fsm.CurrentStateID(), Mode::Patrol);
        EXPECT_EQ(m.fsm.CurrentState(), m.patrol);
        EXPECT_TRUE(m.diary.empty()) << "no hook ran";
        // What the state had stays: the first target of a transition added twice.
        EXPECT_EQ(m.patrol->target(Move::SawPlayer), Mode::Chase);
        // LostPlayer was never registered on patrol, so the lookup answers the null id, also after
        // the attempt to register it with a null target.
        EXPECT_EQ(m.patrol->target(Move::LostPlayer), Mode::None);
    }
}

TEST(StateMachine, TransitionsLeaveTheOldStateAndEnterTheNewOneEvenWhenItIsTheSame) {
    Machine m;
    m.fsm.PerformTransition(Move::SawPlayer);
    EXPECT_EQ(m.fsm.CurrentState(), m.chase);
    // Chase has a transition to itself, and it counts as a full one: the diary shows both "leave
    // Chase" and "enter Chase".
    m.fsm.PerformTransition(Move::SawPlayer);
    m.fsm.PerformTransition(Move::LostPlayer);
    EXPECT_EQ(m.fsm.CurrentStateID(), Mode::Patrol);
    EXPECT_EQ(m.diary, (std::vector<std::string>{"leave Patrol", "enter Chase", "leave Chase", "enter Chase", "leave Chase", "enter Patrol"}));
    EXPECT_TRUE(m.h.log.lines().empty());
}

TEST(StateMachine, ATargetWithoutAStateMovesTheIdOnlyAndDeletingTheCurrentStateKeepsIt) {
    Machine m;
    m.fsm.PerformTransition(Move::Tired);  // Rest was never added
    // The id and the state part here. With no state to enter, the machine notes the target's id,
    // keeps patrol as its current state and runs no hook.
    EXPECT_EQ(m.fsm.CurrentStateID(), Mode::Rest);
    EXPECT_EQ(m.fsm.CurrentState(), m.patrol);
    EXPECT_TRUE(m.diary.empty());

    Machine n;
    // Deleting takes the state off the list but leaves it current. The second delete below
    // therefore finds nothing on the list and writes an error, although the state is still
    // running.
    n.fsm.DeleteState(Mode::Patrol);
    EXPECT_EQ(n.fsm.CurrentState(), n.patrol);
    EXPECT_EQ(n.fsm.CurrentStateID(), Mode::Patrol);
    n.fsm.DeleteState(Mode::Patrol);
    EXPECT_TRUE(n.h.log.contains(Level::error, "FSM ERROR: Impossible to delete state Patrol. It was not on the list of states"));
    // A state may be added again once it is gone, and the machine still runs from the kept one.
    n.fsm.AddState(std::make_shared<Recorded>(Mode::Patrol, n.diary));
    // The newly added Patrol state has no transitions. The move to Chase works because the machine
    // still asks the old patrol object.
    n.fsm.PerformTransition(Move::SawPlayer);
    EXPECT_EQ(n.fsm.CurrentState(), n.chase);
}

TEST(StateMachine, AMachineWithoutStatesRefusesATransitionWithALine) {
    test_support::Harness h;
    // No state has been added, so there is nothing to ask for a target. The machine has to write
    // its line and return without touching a null state.
    game_core::FSMSys<Move, Mode> fsm;
    fsm.PerformTransition(Move::SawPlayer);
    EXPECT_TRUE(h.log.contains(Level::error, "FSM ERROR: No state has been added, impossible to perform transition SawPlayer"));
    EXPECT_EQ(fsm.CurrentState(), nullptr);
}

TEST(StateMachine, ValuesWithoutNamesAreWrittenAsNumbersAndNullValuesMayBeSet) {
    test_support::Harness h;
    // Plain has no to_string, so its values are written as numbers. Its underlying type is
    // unsigned char, which a stream would print as a raw character, so the expected digits 2 and 0
    // show that the value is converted first.
    enum Plain : unsigned char { zero, one, two };
    struct S final : game_core::State<Plain, Plain> {
        S() { stateID = two; }
        void Reason() override {}
        void Act() override {}
    } s;
    // Moves the null value from 0 to 2, which frees zero for use as an ordinary transition.
    s.nullTransition = two;
    s.AddTransition(zero, one);  // 0 is a real transition once the null value is another
    s.AddTransition(zero, one);
    EXPECT_TRUE(h.log.contains(Level::error, "FSMState ERROR: State 2 already has transition 0Impossible to assign to another state"));
    // The repeated call was refused, so the target from the first one is still there.
    EXPECT_EQ(s.GetOutputState(zero), one);
}

namespace {

/// A state whose hooks run whatever a test gives them, the machine included.
class Meddling final : public game_core::State<Move, Mode> {
public:
    explicit Meddling(Mode id) { stateID = id; }
    std::function<void()> on_leave, on_enter, on_reason;
    std::vector<Mode> seen;  ///< the id this state read of itself after each of its hooks

    void DoBeforeLeaving() override { run(on_leave); }
    void DoBeforeEntering() override { run(on_enter); }
    void Reason() override { run(on_reason); }
    void Act() override {}

private:
    void run(const std::function<void()>& hook) {
        // Hooks are optional, and calling an empty std::function would throw.
        if (!hook) return;
        hook();
        // If the machine had freed the state during the hook, this read would touch dead memory,
        // so it also tests that the state is kept alive for the whole call.
        seen.push_back(stateID);  // the state's own memory, read after the hook changed the machine
    }
};

}  // namespace

// Hooks may add, delete and move states; the transition still lands on its target, the id and
// the state agree, and no state is used after the machine let go of it.
TEST(StateMachine, ATransitionHoldsWhateverItsHooksDoToTheMachine) {
    using Machine = game_core::FSMSys<Move, Mode>;
    struct Case {
        const char* what;
        // Receives the machine and both states, and installs a hook on one of them before the
        // transition starts.
        std::function<void(Machine&, Meddling& from, Meddling& to)> meddle;
        Mode lands_on;
    };
    const std::vector<Case> cases = {
        {"the leave hook deletes the state being left, ahead of the target",
         [](Machine& fsm, Meddling& from, Meddling&) { from.on_leave = [&fsm] { fsm.DeleteState(Mode::Patrol); }; }, Mode::Chase},
        {"the leave hook deletes the target",
         [](Machine& fsm, Meddling& from, Meddling&) { from.on_leave = [&fsm] { fsm.DeleteState(Mode::Chase); }; }, Mode::Chase},
        {"the leave hook adds states until the list moves",
         [](Machine& fsm, Meddling& from, Meddling&) {
             from.on_leave = [&fsm] {
                 // The first Rest is accepted and the other 63 are refused as duplicates, so this
                 // loop lengthens the list by one.
                 for (int i = 0; i < 64; ++i) fsm.AddState(std::make_shared<Meddling>(Mode::Rest));
                 // From here on each id is new. With the loop below, 100 to 163 add 64 states and
                 // bring the list to 67, enough to move the storage of a growing array while the
                 // transition is under way.
                 fsm.AddState(std::make_shared<Meddling>(static_cast<Mode>(100)));
                 for (int i = 101; i < 164; ++i) fsm.AddState(std::make_shared<Meddling>(static_cast<Mode>(i)));
             };
         },
         Mode::Chase},
        {"the enter hook moves on at once",
         [](Machine& fsm, Meddling&, Meddling& to) { to.on_enter = [&fsm] { fsm.PerformTransition(Move::LostPlayer); }; },
         Mode::Patrol},
        {"the leave hook deletes both states",
         [](Machine& fsm, Meddling& from, Meddling&) {
             from.on_leave = [&fsm] {
                 // The target goes first and then the state being left, so the list is empty when
                 // the hook returns and the transition still has to land on Chase.
                 fsm.DeleteState(Mode::Chase);
                 fsm.DeleteState(Mode::Patrol);
             };
         },
         Mode::Chase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Harness h;
        Machine fsm;
        auto patrol = std::make_shared<Meddling>(Mode::Patrol);
        auto chase = std::make_shared<Meddling>(Mode::Chase);
        patrol->AddTransition(Move::SawPlayer, Mode::Chase);
        chase->AddTransition(Move::LostPlayer, Mode::Patrol);
        fsm.AddState(patrol);
        fsm.AddState(chase);
        // Has to run before the local pointers are reset, because it needs both states to hang the
        // hooks on.
        c.meddle(fsm, *patrol, *chase);
        // Weak pointers watch the states without owning them, so they do not hide a state freed
        // too early.
        const std::weak_ptr<Meddling> patrol_kept = patrol, chase_kept = chase;
        patrol.reset();  // from here on the machine alone holds its states
        chase.reset();

        fsm.PerformTransition(Move::SawPlayer);

        ASSERT_NE(fsm.CurrentState(), nullptr);
        EXPECT_EQ(fsm.CurrentStateID(), c.lands_on);
        EXPECT_EQ(fsm.CurrentState()->ID(), c.lands_on) << "the id and the state agree";
        for (const auto& kept : {patrol_kept, chase_kept}) {
            // A state the machine has let go of cannot be locked and is skipped. For one that is
            // still alive, each id it read after a hook must be its own.
            if (const auto state = kept.lock()) {
                for (const Mode id : state->seen) EXPECT_EQ(id, state->ID());
            }
        }
    }
}

// A state may take itself off the machine and move it on from its own Reason: it lives to the
// end of that call.
TEST(StateMachine, AStateThatLeavesTheMachineFromItsReasonOutlivesTheCall) {
    test_support::Harness h;
    game_core::FSMSys<Move, Mode> fsm;
    auto patrol = std::make_shared<Meddling>(Mode::Patrol);
    patrol->AddTransition(Move::SawPlayer, Mode::Chase);
    fsm.AddState(patrol);
    fsm.AddState(std::make_shared<Meddling>(Mode::Chase));
    // The callback is stored inside the state it deletes. Freeing that state halfway would also
    // destroy the running callback and its captured reference to the machine.
    patrol->on_reason = [&fsm] {
        fsm.DeleteState(Mode::Patrol);
        fsm.PerformTransition(Move::SawPlayer);
    };
    const std::weak_ptr<Meddling> kept = patrol;
    // Gives up the test's own pointer, or that pointer would keep the state alive and the check at
    // the end could not pass.
    patrol.reset();

    // The callback first takes patrol off the list and then moves the machine to Chase, so by its
    // end neither holds patrol. It must still last until Reason returns.
    fsm.CurrentState()->Reason();

    EXPECT_EQ(fsm.CurrentStateID(), Mode::Chase);
    EXPECT_EQ(fsm.CurrentState()->ID(), Mode::Chase);
    EXPECT_TRUE(kept.expired()) << "the machine let go of the state it deleted";
}
