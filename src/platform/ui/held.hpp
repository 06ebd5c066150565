#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/object.hpp"

namespace platform::ui {

/// An object held across frames, dropped once it is no longer active (or another took its
/// place under its address).
struct Held {
    engine::Object* object = nullptr;
    std::string name;

    void set(engine::Object* o) {
        object = o;
        name = o ? o->name() : std::string{};
    }
    /// The object while it is among the `live` ones, else null.
    engine::Object* get(const std::vector<engine::Object*>& live) const {
        if (!object || std::find(live.begin(), live.end(), object) == live.end() || object->name() != name) return nullptr;
        return object;
    }
};

}  // namespace platform::ui
