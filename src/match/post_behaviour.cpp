/*
 * Sounds the post for balls alone; whatever `is_ball` rejects passes silently.
 */
#include "match/post_behaviour.hpp"

#include "match/match_names.hpp"
#include "match/own_sound.hpp"

void postBehaviour::on_trigger_enter(platform::engine::Object& other) {
    if (netstop::is_ball(other)) netstop::play_own_sound(object());
}
