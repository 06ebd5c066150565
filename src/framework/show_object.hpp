#pragma once

#include "platform/engine/object.hpp"

namespace game_core {

/// Shows or hides an object that a screen may have left out (null: nothing to show).
inline void show(platform::engine::Object* object, bool shown) {
    if (object) object->set_active(shown);
}

}  // namespace game_core
