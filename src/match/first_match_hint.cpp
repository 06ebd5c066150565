/*
 * Holds the countdown while a hint is shown, then checks each frame for one of two endings. If the
 * hold was ended elsewhere, only the hint is hidden; if the player steers, the hint goes and the
 * count starts.
 */
#include "match/first_match_hint.hpp"

#include <cmath>

#include "match/countdown.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/object.hpp"
#include "platform/input/input.hpp"

namespace netstop {

void FirstMatchHint::on_start() {
    // Both pointers are needed: with either one unset nothing is held, and the frame callback
    // returns at once.
    showing_ = hint && countdown;
    if (!showing_) return;
    hint->set_active(true);
    countdown->hold();
    pointer_at_start_ = engine().service<platform::input::Input>().pointer();
}

void FirstMatchHint::on_frame() {
    if (!showing_) return;
    // A pause and its resume count the match in by themselves: the hint has done its part.
    if (!countdown->holding()) {
        showing_ = false;
        hint->set_active(false);
        return;
    }
    if (!steered()) return;
    showing_ = false;
    hint->set_active(false);
    countdown->start();
}

bool FirstMatchHint::steered() const {
    const auto& input = engine().service<platform::input::Input>();
    const platform::engine::Vec2 pointer = input.pointer();
    // Compared with the position at the start, not the last frame's, so slow movement adds up.
    const bool pointer_moved = pointer_at_start_ && (pointer.x != pointer_at_start_->x || pointer.y != pointer_at_start_->y);
    const bool keys = input.key_held("Left") || input.key_held("Right") || input.key_held("A") || input.key_held("D");
    return pointer_moved || keys || std::abs(input.steer()) > 0.0f;
}

}  // namespace netstop
