/*
 * Counts and sounds each ball entering the trigger, then switches off whatever entered.
 */
#include "match/goal_controller.hpp"

#include "match/match_names.hpp"
#include "match/own_sound.hpp"

namespace netstop {

void goalController::on_trigger_enter(platform::engine::Object& other) {
    if (is_ball(other)) {
        ++goals;
        play_own_sound(object());
    }
    other.set_active(false);
}

}  // namespace netstop
