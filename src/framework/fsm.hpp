#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/log/log.hpp"

namespace game_core {

namespace fsm_detail {

/// A transition or state id as a 32-bit integer: the machine compares them on these.
template <typename V>
std::int32_t number_of(V value) {
    if constexpr (std::is_enum_v<V>) {
        return static_cast<std::int32_t>(static_cast<std::underlying_type_t<V>>(value));
    } else {
        return static_cast<std::int32_t>(value);
    }
}

template <typename V>
bool same(V a, V b) {
    return number_of(a) == number_of(b);
}

/// A value as the log writes it: its name, from a `to_string(value)` found beside its type,
/// else its number.
template <typename V>
std::string text_of(V value) {
    if constexpr (requires { { to_string(value) } -> std::convertible_to<std::string>; }) {
        return std::string(to_string(value));
    } else {
        return std::to_string(number_of(value));
    }
}

/// Orders a map's keys by their numbers.
template <typename V>
struct ByNumber {
    bool operator()(V a, V b) const { return number_of(a) < number_of(b); }
};

}  // namespace fsm_detail

/// A state of a `FSMSys<T, E>`: its own id and where each of its transitions leads. T is the
/// type of transitions, E the type of state ids, both enumerations (or integer-like values).
/// The value whose number is 0 stands for "no transition" and "no state" unless set otherwise.
template <typename T, typename E>
class State {
public:
    virtual ~State() = default;

    T nullTransition{};
    E nullStateID{};

    E ID() const { return stateID; }

    /// Adds trans → id. Refuses (one error line) the null transition, the null id and a
    /// transition the state already has.
    void AddTransition(T trans, E id) {
        if (fsm_detail::same(trans, nullTransition)) {
            platform::log::error("FSMState ERROR: NullTransition is not allowed for a real transition");
            return;
        }
        if (fsm_detail::same(id, nullStateID)) {
            platform::log::error("FSMState ERROR: NullStateID is not allowed for a real ID");
            return;
        }
        if (map.contains(trans)) {
            platform::log::error("FSMState ERROR: State {} already has transition {}Impossible to assign to another state",
                                 fsm_detail::text_of(stateID), fsm_detail::text_of(trans));
            return;
        }
        map.emplace(trans, id);
    }

    /// Removes trans; refuses the null transition and one the state does not have.
    void DeleteTransition(T trans) {
        if (fsm_detail::same(trans, nullTransition)) {
            platform::log::error("FSMState ERROR: NullTransition is not allowed");
            return;
        }
        if (map.erase(trans) > 0) return;
        platform::log::error("FSMState ERROR: Transition {} passed to {} was not on the state's transition list",
                             fsm_detail::text_of(trans), fsm_detail::text_of(stateID));
    }

    /// Where trans leads, or `nullStateID` when the state has no such transition.
    E GetOutputState(T trans) const {
        const auto found = map.find(trans);
        return found == map.end() ? nullStateID : found->second;
    }

    virtual void DoBeforeEntering() {}
    virtual void DoBeforeLeaving() {}
    /// Decides on a transition (calls the machine's `PerformTransition`).
    virtual void Reason() = 0;
    /// Does what the state does.
    virtual void Act() = 0;

protected:
    State() = default;

    std::map<T, E, fsm_detail::ByNumber<T>> map;
    E stateID{};
};

/// A finite-state machine over states added in order; the first one added is current. Misuse
/// is one error line in the log and then changes nothing.
template <typename T, typename E>
class FSMSys {
public:
    using StatePtr = std::shared_ptr<State<T, E>>;

    E nullStateID{};
    T nullTransition{};

    E CurrentStateID() const { return currentStateID; }
    /// A share of the current state: `CurrentState()->Reason()` keeps the state alive through
    /// the call, even when it takes itself off the machine and moves it on.
    StatePtr CurrentState() const { return currentState; }

    void AddState(StatePtr s) {
        if (!s) {
            platform::log::error("FSM ERROR: Null reference is not allowed");
            return;
        }
        if (states.empty()) {
            states.push_back(s);
            currentStateID = s->ID();
            currentState = std::move(s);
            return;
        }
        if (find(s->ID()) != states.end()) {
            platform::log::error("FSM ERROR: Impossible to add state {} because state has already been added",
                                 fsm_detail::text_of(s->ID()));
            return;
        }
        states.push_back(std::move(s));
    }

    /// Removes the first state with that id. The current state stays current even when it is
    /// the one removed.
    void DeleteState(E id) {
        if (fsm_detail::same(id, nullStateID)) {
            platform::log::error("FSM ERROR: NullStateID is not allowed for a real state");
            return;
        }
        const auto found = find(id);
        if (found != states.end()) {
            states.erase(found);
            return;
        }
        platform::log::error("FSM ERROR: Impossible to delete state {}. It was not on the list of states", fsm_detail::text_of(id));
    }

    /// Moves to where trans leads from the current state: its leave hook, then the target's
    /// enter hook (a transition to the current state itself leaves and re-enters it).
    void PerformTransition(T trans) {
        if (fsm_detail::same(trans, nullTransition)) {
            platform::log::error("FSM ERROR: NullTransition is not allowed for a real transition");
            return;
        }
        if (!currentState) {
            platform::log::error("FSM ERROR: No state has been added, impossible to perform transition {}", fsm_detail::text_of(trans));
            return;
        }
        const E id = currentState->GetOutputState(trans);
        if (fsm_detail::same(id, nullStateID)) {
            platform::log::error("FSM ERROR: State {} does not have a target state  for transition {}", fsm_detail::text_of(currentStateID),
                                 fsm_detail::text_of(trans));
            return;
        }
        currentStateID = id;
        const auto found = find(id);
        if (found == states.end()) return;  // no state of that id: the id moves on, the state stays
        // The hooks may add, delete or move states: both ends are held here, not read from the
        // list, and the machine is set to the target after the leave hook whatever it did.
        const StatePtr leaving = currentState;
        const StatePtr entering = *found;
        leaving->DoBeforeLeaving();
        currentStateID = id;
        currentState = entering;
        entering->DoBeforeEntering();
    }

private:
    /// The first state with that id, in insertion order.
    auto find(E id) const {
        return std::find_if(states.begin(), states.end(), [id](const StatePtr& state) { return fsm_detail::same(state->ID(), id); });
    }

    std::vector<StatePtr> states;
    E currentStateID{};
    StatePtr currentState;
};

}  // namespace game_core
