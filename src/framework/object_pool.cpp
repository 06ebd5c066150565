/*
 * Makes all copies up front and uses their active state as the only record of which are free.
 */
#include "framework/object_pool.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"

namespace game_core {

void ObjectPool::on_create() {
    // A negative count gives an empty pool.
    objectPool.assign(static_cast<std::size_t>(std::max(0, numberOfObjects)), nullptr);
    initObjectArray();
}

void ObjectPool::initObjectArray() {
    if (!pooledObject) return;
    for (auto& entry : objectPool) {
        entry = &engine().instantiate(*pooledObject);
        entry->set_active(false);
    }
}

platform::engine::Object* ObjectPool::activateObject() const {
    // Repeated calls return the same copy until the caller activates it.
    for (platform::engine::Object* entry : objectPool) {
        if (entry && !entry->active()) return entry;
    }
    return nullptr;
}

}  // namespace game_core
