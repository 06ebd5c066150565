#pragma once

#include <vector>

#include "platform/engine/behaviour.hpp"

namespace platform::engine {
class Object;
struct Template;
}  // namespace platform::engine

namespace game_core {

/// Copies of one template, made once when the pool is created and kept inactive until used.
/// The pool never destroys them; whoever takes one activates it, and deactivating it frees it.
class ObjectPool final : public platform::engine::Behaviour {
public:
    std::vector<platform::engine::Object*> objectPool;
    int numberOfObjects = 0;
    const platform::engine::Template* pooledObject = nullptr;  ///< the template to copy

    /// Pool set-up: `numberOfObjects` empty entries, then `initObjectArray`.
    void on_create() override;
    /// Fills every entry with an inactive copy of the template; nothing without one.
    void initObjectArray();
    /// The first inactive copy from index 0, or null (every copy in use, or no template). It
    /// does not activate it.
    platform::engine::Object* activateObject() const;
};

}  // namespace game_core
