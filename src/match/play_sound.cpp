/*
 * Sounds a collision with the player; an object without an audio source stays silent.
 */
#include "match/play_sound.hpp"

#include "match/own_sound.hpp"

namespace netstop {

void playSound::on_collision_enter(platform::engine::Object& other) {
    if (other.tag() == "Player") play_own_sound(object());
}

}  // namespace netstop
