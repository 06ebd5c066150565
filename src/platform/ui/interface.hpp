#pragma once

#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/system.hpp"
#include "platform/ui/focus_navigation.hpp"
#include "platform/ui/held.hpp"
#include "platform/ui/layout_rect.hpp"

namespace platform::engine {
class Object;
}

namespace platform::input {
class Input;
}

namespace platform::ui {

class Dropdown;
class TextInput;

/// Routes the player's input each frame (after `input::InputSystem`). The pointer goes to the
/// topmost interface element under it (an image, button, drop-down or text field, the last
/// drawn in layout order), which passes it to its nearest control up the hierarchy: a button
/// is pressed when the pointer goes down and comes back up on it, a drop-down opens, a text
/// field takes the keyboard. Where no element lies under the pointer, scene objects that the
/// `WorldPointerTargets` find under its world point get the behaviours' pointer hooks.
/// Esc closes an open list or ends typing, else presses the topmost `BackControl`. Without a
/// pointer, the keys move a focus over the controls (`FocusNavigation`); Up and Down choose in
/// an open list, Return closes it.
/// Before `on_gui` it clears the immediate-mode labels of the last frame.
class Interface final : public engine::System {
public:
    void on_input(engine::Engine& engine) override;
    void on_render(engine::Engine& engine) override;

    /// The focused text field, if any (valid during the frame).
    TextInput* focused_field() const { return focused_; }

private:
    void route_interface(engine::Engine& engine, engine::Object* element);
    void route_world(engine::Engine& engine, engine::Object* under);
    void route_keys(engine::Engine& engine);
    static void route_open_list_keys(Dropdown& list, const input::Input& input);
    /// A press while a list is open: picks the row under it, or just closes the list.
    static void pick_from_open_list(engine::Object& owner, engine::Vec2 point);
    /// The row of an open drop-down list at a canvas point, or -1.
    static int open_list_row(const engine::Object& owner, engine::Vec2 point);
    void focus(TextInput* field);

    std::vector<engine::Object*> live_;
    Held pressed_;        ///< the control the pointer went down on
    Held hovered_;        ///< the control under the pointer
    Held world_pressed_;  ///< the scene object the pointer went down on
    Held world_hovered_;
    engine::Object* open_list_ = nullptr;  ///< the open drop-down's object this frame (the last drawn)
    TextInput* focused_ = nullptr;
    Held focused_object_;
    engine::PointerEvent event_;
    FocusNavigation keyboard_;
};

}  // namespace platform::ui
