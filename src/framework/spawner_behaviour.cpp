/*
 * Runs an endless release loop as a routine: activation looks up the pool on the same object, then
 * Spawn takes copies from it, sets them in place and waits a random time between releases.
 */
#include "framework/spawner_behaviour.hpp"

#include "framework/object_pool.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/body.hpp"

namespace game_core {

using platform::engine::wait_seconds;

void SpawnerBehaviour::on_activate() {
    _objectPool = object().get<ObjectPool>();
    start_routine(Spawn());
}

platform::engine::Routine SpawnerBehaviour::Spawn() {
    co_await wait_seconds(1.0);
    while (true) {
        if (platform::engine::Object* copy = _objectPool ? _objectPool->activateObject() : nullptr) {
            copy->set_world_position(object().world_position());
            copy->placement.rotation = 0.0f;
            // Position and rotation are set first, so code run by this call finds the copy at the
            // spawner.
            copy->set_active(true);
            if (auto* body = copy->get<platform::physics::Body>()) body->add_force(force);
        }
        co_await wait_seconds(engine().random().range(timeRange.x, timeRange.y));
    }
}

}  // namespace game_core
