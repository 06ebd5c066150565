#pragma once

#include "platform/engine/behaviour.hpp"

// The two clean-up areas: whatever leaves (or enters) the trigger area is taken away,
// destroyed or, when `destroy` is false, only deactivated (a pool can then reuse it).
namespace game_core {

/// Takes away what leaves its trigger area.
class BoundaryBehaviour final : public platform::engine::Behaviour {
public:
    bool destroy = true;
    void on_trigger_exit(platform::engine::Object& other) override;
};

/// Takes away what enters its trigger area.
class DestroyOnContact final : public platform::engine::Behaviour {
public:
    bool destroy = true;
    void on_trigger_enter(platform::engine::Object& other) override;
};

}  // namespace game_core
