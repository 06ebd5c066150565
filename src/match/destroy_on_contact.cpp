/*
 * Switches off a ball or coin, recognised by its name, on entering the trigger.
 */
#include "match/destroy_on_contact.hpp"

#include "match/match_names.hpp"

namespace netstop {

void DestroyOnContact::on_trigger_enter(platform::engine::Object& other) {
    if (is_coin(other) || is_ball(other)) other.set_active(false);
}

}  // namespace netstop
