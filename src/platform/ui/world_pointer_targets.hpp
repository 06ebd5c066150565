#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/math.hpp"

namespace platform::engine {
class Object;
}

namespace platform::ui {

/// Scene objects the pointer can touch in world space (an engine service). Whatever knows the
/// shapes of objects (the physics world's colliders) adds a hit test; the interface asks each
/// in turn for the object under a world point, and the first answer gets the pointer hooks.
class WorldPointerTargets {
public:
    using HitTest = std::function<engine::Object*(engine::Vec2 world)>;
    using Id = std::uint64_t;

    Id add(HitTest test) {
        tests_.emplace_back(++last_id_, std::move(test));
        return last_id_;
    }
    void remove(Id id) { std::erase_if(tests_, [id](const auto& entry) { return entry.first == id; }); }

    engine::Object* hit(engine::Vec2 world) const {
        for (const auto& [id, test] : tests_) {
            if (engine::Object* object = test(world)) return object;
        }
        return nullptr;
    }

private:
    std::vector<std::pair<Id, HitTest>> tests_;
    Id last_id_ = 0;
};

}  // namespace platform::ui
