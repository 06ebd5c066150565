/*
 * Both areas share one removal routine and differ only in the trigger event that calls it.
 */
#include "framework/boundary_areas.hpp"

#include "platform/engine/object.hpp"

namespace game_core {
namespace {
void take_away(platform::engine::Object& object, bool destroy) {
    if (destroy) {
        object.destroy();
    } else {
        // The object still exists, so `ObjectPool::activateObject` can find it again.
        object.set_active(false);
    }
}
}  // namespace

void BoundaryBehaviour::on_trigger_exit(platform::engine::Object& other) { take_away(other, destroy); }
void DestroyOnContact::on_trigger_enter(platform::engine::Object& other) { take_away(other, destroy); }

}  // namespace game_core
