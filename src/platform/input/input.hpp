#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/math.hpp"
#include "platform/engine/system.hpp"

namespace platform::input {

enum class TouchPhase { began, moved, stationary, ended, canceled };

/// One finger on the screen, in canvas pixels (y down from the top).
struct Touch {
    long long id = 0;
    engine::Vec2 position{};
    TouchPhase phase = TouchPhase::began;
};

/// A key press, by SDL key name ("Escape", "Return", "F11", "Left" …), with its modifiers.
struct KeyPress {
    std::string name;
    bool shift = false;
    bool ctrl = false;
};

/// What arrived from the window (or a script) since the last frame, in canvas pixels.
namespace event {
struct PointerMove { engine::Vec2 position; };
struct PointerButton { bool down = false; };
struct Finger { long long id = 0; engine::Vec2 position; TouchPhase phase = TouchPhase::began; };
struct Key { KeyPress key; };
struct KeyUp { std::string name; };
struct Text { std::string utf8; };
struct Steer { float x = 0.0f; };       ///< a gamepad stick's sideways position, -1 (left) to 1 (right)
struct WindowFocus { bool gained = false; };
}  // namespace event
using Event = std::variant<event::PointerMove, event::PointerButton, event::Finger, event::Key, event::KeyUp, event::Text,
                           event::Steer, event::WindowFocus>;

/// The player's input as the frame sees it: the pointer and its primary button, the touches
/// with their phases, the keys pressed (and those still held down) and the text typed this
/// frame, a gamepad stick's sideways steer, and whether the window lost its focus. An engine service
/// (`Engine::service<Input>()`): backends and scripts queue events, and `InputSystem` applies
/// them at the start of each frame. The first finger down also drives the pointer and its
/// primary button, so a tap works wherever a click does.
class Input {
public:
    void queue_pointer(engine::Vec2 position) { queued_.emplace_back(std::in_place_type<event::PointerMove>, event::PointerMove{position}); }
    void queue_button(bool down) { queued_.emplace_back(std::in_place_type<event::PointerButton>, event::PointerButton{down}); }
    void queue_finger(long long id, engine::Vec2 position, TouchPhase phase) {
        queued_.emplace_back(std::in_place_type<event::Finger>, event::Finger{id, position, phase});
    }
    /// A key going down: pressed this frame and held until its `queue_key_up`.
    void queue_key(KeyPress key) { queued_.emplace_back(std::in_place_type<event::Key>, event::Key{std::move(key)}); }
    void queue_key_up(std::string name) { queued_.emplace_back(std::in_place_type<event::KeyUp>, event::KeyUp{std::move(name)}); }
    void queue_steer(float x) { queued_.emplace_back(std::in_place_type<event::Steer>, event::Steer{x}); }
    void queue_window_focus(bool gained) { queued_.emplace_back(std::in_place_type<event::WindowFocus>, event::WindowFocus{gained}); }
    void queue_text(std::string utf8) { queued_.emplace_back(std::in_place_type<event::Text>, event::Text{std::move(utf8)}); }

    /// Ends the previous frame's edges and applies the queued events.
    void begin_frame();

    engine::Vec2 pointer() const { return pointer_; }
    bool primary_held() const { return held_; }
    bool primary_pressed() const { return pressed_; }    ///< went down this frame
    bool primary_released() const { return released_; }  ///< went up this frame
    const std::vector<Touch>& touches() const { return touches_; }
    const std::vector<KeyPress>& keys() const { return keys_; }
    bool key_pressed(std::string_view name) const;
    /// Down now: pressed in this frame or an earlier one and not yet released.
    bool key_held(std::string_view name) const;
    const std::string& text() const { return text_; }
    /// The stick's sideways position, -1 to 1 (0 at rest, and without a gamepad).
    float steer() const { return steer_; }
    /// The window lost the keyboard focus this frame (another window came to the front).
    bool focus_lost() const { return focus_lost_; }

    /// Set by the interface while a text field has focus, so the window turns on text input.
    bool wants_text = false;

private:
    void apply(const event::PointerMove& e);
    void apply(const event::PointerButton& e);
    void apply(const event::Finger& e);
    void apply(const event::Key& e);
    void apply(const event::KeyUp& e);
    void apply(const event::Text& e);
    void apply(const event::Steer& e);
    void apply(const event::WindowFocus& e);

    std::vector<Event> queued_;
    std::vector<Event> applying_;  ///< this frame's events, traded with `queued_` to keep both buffers
    engine::Vec2 pointer_{};
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
    std::vector<Touch> touches_;
    long long primary_finger_ = -1;
    std::vector<KeyPress> keys_;
    std::vector<std::string> held_keys_;
    std::string text_;
    float steer_ = 0.0f;
    bool focus_lost_ = false;
};

/// Runs `Input::begin_frame` first thing each frame.
class InputSystem final : public engine::System {
public:
    void on_input(engine::Engine& engine) override;
};

}  // namespace platform::input
