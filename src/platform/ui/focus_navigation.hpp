#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/ui/held.hpp"
#include "platform/ui/pointer_elements.hpp"

namespace platform::engine {
class Engine;
class Object;
class Screen;
}  // namespace platform::engine
namespace platform::input {
class Input;
}

namespace platform::ui {

/// The control the keyboard's focus is on, if any (an engine service, kept by the interface):
/// the renderer draws a ring around it.
struct KeyboardFocus {
    engine::Object* object = nullptr;
};

/// Marks a scene object steered with the arrow keys (the keeper): while one is active and the
/// game time runs, the arrows are its and only Tab moves the focus.
class TakesArrows final : public engine::Component {};

/// Marks the control the focus starts on where it shows: a screen's primary action, a
/// question's safe answer. Without one, the focus starts on the first control in reading order
/// that is not a back control.
class FirstFocus final : public engine::Component {};

/// Marks a control that only a pointer presses (an ad's body): the focus never goes there.
class PointerOnly final : public engine::Component {};

/// Moving a visible focus over the controls without a pointer. Tab and Shift+Tab go through
/// them in reading order; the arrows go to the nearest one in their direction. Return, Space or
/// a gamepad's A then press a button, open a drop-down list or start typing in a text field.
/// Only controls that a click could reach take the focus: shown, accepting presses, not under
/// another element (a dialog's shade keeps the focus on the dialog), never a `PointerOnly` one.
/// The first key with no focus shows it where it starts (see `FirstFocus`) and, when it is a
/// move, moves it from there; a press then only shows it. While it shows, a focus that something
/// covers (a question opening over it) goes to where the focus starts on what now lies on top,
/// and back to that control once it is uncovered (covers over covers unwind in turn); with no control to take it, it comes back
/// once one can (an ad's close button unlocking). A pointer
/// press, or another screen, hides it until the next key.
class FocusNavigation {
public:
    using Target = PointerElement;

    /// Applies this frame's keys. Returns the text field to type in when Return chose one.
    engine::Object* on_keys(engine::Engine& engine, const input::Input& input, const std::vector<engine::Object*>& live);
    /// The pointer was used: the focus goes away until the next key.
    void drop(engine::Engine& engine);
    /// Publishes the focus for the renderer; drops it once its control is gone or hidden.
    void refresh(engine::Engine& engine, const std::vector<engine::Object*>& live);

    /// The controls that can take the focus, in reading order (top to bottom, left to right).
    static std::vector<Target> targets(engine::Engine& engine);
    /// The target an arrow leads to from `from`: the nearest one whose centre lies that way,
    /// distance across the direction counting double. -1 when there is none.
    static int toward(const std::vector<Target>& targets, int from, engine::Vec2 direction);
    /// The target the focus starts on: the first `FirstFocus`, else the first that is no back
    /// control, else the first. -1 when there is none.
    static int start(const std::vector<Target>& targets);

private:
    engine::Object* current(engine::Engine& engine, const std::vector<engine::Object*>& live) const;
    void set(engine::Engine& engine, engine::Object* object);

    /// True while the focus stands where `targets` would put it (one walk over the canvas).
    static bool reachable(engine::Engine& engine, const engine::Object& object);

    Held focused_;
    /// The controls that what lies on top took the focus from, the latest last (a question over
    /// the pause panel over the pause button): each gets it back when it is uncovered again.
    std::vector<Held> covered_;
    const engine::Screen* screen_ = nullptr;
    bool shown_ = false;  ///< the keys are in use on this screen: the focus shows
};

}  // namespace platform::ui
