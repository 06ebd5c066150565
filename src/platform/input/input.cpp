/*
 * Turns queued events into the state a frame reads. `begin_frame` clears what lasts a single
 * frame, then applies the events in the order they came, through the `apply` overload for each
 * type. The pointer, the held button, the held keys and the steer carry over from frame to frame.
 * The leading finger's events also go through the pointer's overloads, so touch and mouse share
 * one state.
 */
#include "platform/input/input.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"

namespace platform::input {

void Input::begin_frame() {
    pressed_ = false;
    released_ = false;
    keys_.clear();
    text_.clear();
    focus_lost_ = false;
    // Fingers lifted last frame are gone; the others stand still until they move again.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::ended || t.phase == TouchPhase::canceled; });
    for (Touch& t : touches_) t.phase = TouchPhase::stationary;

    // Swapped before the walk, so the list being read is not the one that the queue functions
    // append to.
    applying_.swap(queued_);
    for (const Event& e : applying_) std::visit([this](const auto& ev) { apply(ev); }, e);
    applying_.clear();
}

bool Input::key_pressed(std::string_view name) const {
    return std::any_of(keys_.begin(), keys_.end(), [name](const KeyPress& k) { return k.name == name; });
}

void Input::apply(const event::PointerMove& e) { pointer_ = e.position; }

void Input::apply(const event::PointerButton& e) {
    // A repeated state makes no edge. Down and up within one frame set both `pressed_` and
    // `released_` and leave the button not held.
    if (e.down == held_) return;
    held_ = e.down;
    (e.down ? pressed_ : released_) = true;
}

void Input::apply(const event::Finger& e) {
    auto found = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == e.id; });
    if (found == touches_.end()) {
        if (e.phase != TouchPhase::began) return;  // a finger we never saw go down
        touches_.push_back({e.id, e.position, e.phase});
    } else {
        found->position = e.position;
        // A finger that went down this frame stays "began" even if it also moved.
        if (found->phase != TouchPhase::began || e.phase != TouchPhase::moved) found->phase = e.phase;
    }

    // While one finger leads, others coming down do not move the pointer. Once it lifts, only a
    // finger that begins afterwards can lead, not one already down.
    if (e.phase == TouchPhase::began && primary_finger_ < 0) primary_finger_ = e.id;
    if (e.id != primary_finger_) return;
    // The move comes before the button, so a press or release finds the pointer at the finger's
    // place.
    apply(event::PointerMove{e.position});
    if (e.phase == TouchPhase::began) apply(event::PointerButton{true});
    if (e.phase == TouchPhase::ended || e.phase == TouchPhase::canceled) {
        apply(event::PointerButton{false});
        primary_finger_ = -1;
    }
}

bool Input::key_held(std::string_view name) const {
    return std::find(held_keys_.begin(), held_keys_.end(), name) != held_keys_.end();
}

void Input::apply(const event::Key& e) {
    keys_.push_back(e.key);
    // A repeated press is listed in `keys_` each time, but its name is held once.
    if (!key_held(e.key.name)) held_keys_.push_back(e.key.name);
}

// `keys_` is left alone: a key pressed and let go within one frame still counts as pressed, though
// no longer as held.
void Input::apply(const event::KeyUp& e) { std::erase(held_keys_, e.name); }

void Input::apply(const event::Text& e) { text_ += e.utf8; }

void Input::apply(const event::Steer& e) { steer_ = std::clamp(e.x, -1.0f, 1.0f); }

void Input::apply(const event::WindowFocus& e) {
    if (e.gained) return;
    focus_lost_ = true;
    // Keys let go in another window never send their release here.
    held_keys_.clear();
    steer_ = 0.0f;
}

void InputSystem::on_input(engine::Engine& engine) { engine.service<Input>().begin_frame(); }

}  // namespace platform::input
