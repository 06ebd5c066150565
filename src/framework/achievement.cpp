/*
 * Finds each achievement's marker once, then lets the filter's result show or hide it.
 */
#include "framework/achievement.hpp"

#include "platform/engine/object.hpp"
#include "platform/log/log.hpp"

namespace achievement_system {

void achievement::on_create() {
    _action = object().child("action");
    if (_action) _action->set_active(false);
}

void achievement::on_physics_step() {
    // Without `checkEveryFrame`, the marker stays as `on_create` left it.
    if (_action && _filter && checkEveryFrame) _action->set_active(_filter->test());
}

void actionBehaviour::on_activate() { platform::log::debug("ENABLED!!!"); }

}  // namespace achievement_system
