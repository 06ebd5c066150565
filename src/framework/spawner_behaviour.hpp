#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"

namespace game_core {

class ObjectPool;

/// Releases copies from the `ObjectPool` on its own object at random intervals, each placed at
/// the spawner, unturned, and pushed once by `force`.
class SpawnerBehaviour final : public platform::engine::Behaviour {
public:
    platform::engine::Vec2 timeRange{5.0f, 10.0f};  ///< seconds, bounds of the wait between two releases
    platform::engine::Vec2 force{0.0f, -200.0f};     ///< applied once, as a force, to the copy's body

    /// Spawner start: finds the pool and starts `Spawn` (again from its first wait each time).
    void on_activate() override;
    /// After 1 s, a copy every `timeRange` seconds while the spawner is active; a pool with
    /// every copy in use releases nothing that time.
    platform::engine::Routine Spawn();

private:
    ObjectPool* _objectPool = nullptr;
};

}  // namespace game_core
