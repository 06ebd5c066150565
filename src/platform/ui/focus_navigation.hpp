#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/ui/layout_rect.hpp"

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

/// Moving a visible focus over the controls without a pointer. Tab and Shift+Tab go through
/// them in reading order; the arrows go to the nearest one in their direction. Return, Space or
/// a gamepad's A then press a button, open a drop-down list or start typing in a text field.
/// Only controls that a click could reach take the focus: shown, accepting presses, not under
/// another element (a dialog's shade keeps the focus on the dialog). The first key with no
/// focus yet puts it on the first control in reading order.
class FocusNavigation {
public:
    struct Target {
        engine::Object* object = nullptr;
        Rect rect;
    };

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

private:
    engine::Object* current(engine::Engine& engine, const std::vector<engine::Object*>& live) const;
    void set(engine::Engine& engine, engine::Object* object);

    engine::Object* object_ = nullptr;
    std::string name_;
    const engine::Screen* screen_ = nullptr;
};

}  // namespace platform::ui
