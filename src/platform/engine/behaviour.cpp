/*
 * Starts and stops routines through the object's runner, passing `this` as the owner so that one
 * behaviour's routines can be stopped together.
 */
#include "platform/engine/behaviour.hpp"

#include "platform/engine/engine.hpp"
#include "platform/log/log.hpp"

namespace platform::engine {

RoutineRunner::Id Behaviour::start_routine(Routine routine) {
    if (!object().active() || !object().live()) {
        log::warning("A routine cannot start on \"{}\": the object is not active", object().name());
        return 0;
    }
    const RoutineRunner::Id id = object().routines().start(std::move(routine), engine().time(), this);
    // An id of 0 goes back to the caller without the engine being asked to track the object.
    if (id != 0) engine().track_routines(object());
    return id;
}

void Behaviour::stop_routine(RoutineRunner::Id id) { object().routines().stop(id); }

void Behaviour::stop_all_routines() { object().routines().stop_owned_by(this); }

}  // namespace platform::engine
